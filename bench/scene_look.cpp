// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "scene_look.h"

#include "lesson_program.h"

#include <QWidget>

#include <tuple>

SceneLook SceneLook::Take(const LessonProgram& program) {
    SceneLook look;
    for (const Control& c : program.form.Controls()) {
        const QWidget* widget = program.window.WidgetFor(c);
        const QRect area = widget != nullptr ? widget->geometry() : program.window.Footprint(c);
        look.entries_.push_back(Entry{area, c.Left(), c.Top(), c.Width(), c.Height(), c.X1(),
                                      c.Y1(), c.X2(), c.Y2(), c.Caption(), c.Text(), c.Value(),
                                      c.Enabled(), c.Visible()});
    }
    return look;
}

bool SceneLook::Entry::SameState(const Entry& o) const {
    return std::tie(left, top, width, height, x1, y1, x2, y2, caption, text, value, enabled,
                    visible) == std::tie(o.left, o.top, o.width, o.height, o.x1, o.y1, o.x2, o.y2,
                                         o.caption, o.text, o.value, o.enabled, o.visible);
}

QRegion SceneLook::Changed(const SceneLook& before, const SceneLook& after) {
    QRegion changed;
    for (std::size_t k = 0; k < before.entries_.size() && k < after.entries_.size(); ++k) {
        if (!before.entries_[k].SameState(after.entries_[k])) {
            // Bounding both places: a control written property by property passes through
            // states between the two, each repainted as it is written.
            changed += before.entries_[k].area.united(after.entries_[k].area);
        }
    }
    return changed;
}
