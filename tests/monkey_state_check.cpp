// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "monkey_state_check.h"

#include "lesson_program.h"
#include "twips.h"
#include "window_description.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>

namespace {

// The program itself writes at most four characters ("0" to "1000", "数１", "数２"), and
// the learner can type or paste no more. Stated here, not taken from the number box.
constexpr int kMostCharacters = 4;

std::string Named(const Control& c) {
    const QString name = c.Index() >= 0 ? c.Name() + QString::number(c.Index()) : c.Name();
    return name.toStdString();
}

std::string Quoted(const QString& text) {
    return "\"" + text.toStdString() + "\"";
}

// The widget of one windowed control against the model.
std::string CheckWidget(const Control& c, const QWidget& w) {
    const std::string name = Named(c);
    if (w.isEnabled() != c.Enabled()) {
        return name + ": widget enabled " + std::to_string(w.isEnabled()) + ", model " +
               std::to_string(c.Enabled());
    }
    if (w.isVisible() != c.Visible()) {
        return name + ": widget shown " + std::to_string(w.isVisible()) + ", model " +
               std::to_string(c.Visible());
    }
    if (w.geometry() != PixelRect(c.Left(), c.Top(), c.Width(), c.Height())) {
        return name + ": widget not where the model puts it";
    }
    if (c.Kind() == ControlKind::Button) {
        const auto& button = static_cast<const QAbstractButton&>(w);
        if (button.text() != c.Caption()) {
            return name + ": button reads " + Quoted(button.text()) + ", caption " +
                   Quoted(c.Caption());
        }
    } else if (c.Kind() == ControlKind::CheckBox) {
        const auto& box = static_cast<const QCheckBox&>(w);
        if (c.Value() != 0 && c.Value() != 1) {
            return name + ": Value " + std::to_string(c.Value());
        }
        if (box.isChecked() != (c.Value() == 1)) {
            return name + ": box checked " + std::to_string(box.isChecked()) + ", Value " +
                   std::to_string(c.Value());
        }
    } else if (c.Kind() == ControlKind::TextBox) {
        const auto& edit = static_cast<const QLineEdit&>(w);
        if (edit.text() != c.Text()) {
            return name + ": box shows " + Quoted(edit.text()) + ", Text " + Quoted(c.Text());
        }
        if (c.Text().size() > kMostCharacters) {
            return name + ": holds " + Quoted(c.Text()) + ", more than four characters";
        }
    }
    return {};
}

std::string CheckPairs(WindowModel& form) {
    int pairs = 0;
    std::string which;
    for (std::int16_t pair = 0; pair < 3; ++pair) {
        const auto a = static_cast<std::int16_t>(2 * pair);
        const auto b = static_cast<std::int16_t>(a + 1);
        if (form.QuantityBox(a).Value() != 0 || form.QuantityBox(b).Value() != 0) {
            ++pairs;
            which += " " + std::to_string(a) + "/" + std::to_string(b);
        }
    }
    if (pairs > 1) {
        return "boxes of " + std::to_string(pairs) + " pairs checked together:" + which;
    }
    return {};
}

}  // namespace

std::string CheckState(LessonProgram& program) {
    for (const Control& c : program.form.Controls()) {
        if (!window_description::IsWindowed(c.Kind())) {
            continue;
        }
        const QWidget* w = program.window.WidgetFor(c);
        if (w == nullptr) {
            return Named(c) + ": no widget";
        }
        std::string failure = CheckWidget(c, *w);
        if (!failure.empty()) {
            return failure;
        }
    }
    return CheckPairs(program.form);
}
