// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "number_box.h"

#include "cached_panel_style.h"

#include <QPalette>
#include <QValidator>

#include <algorithm>

namespace {

qsizetype CodePoints(QStringView text) {
    qsizetype count = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        count += !(text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate());
    }
    return count;
}

// The first `count` code points of `text`, each whole.
QStringView FirstCodePoints(QStringView text, qsizetype count) {
    qsizetype end = 0;
    for (; end < text.size() && count > 0; --count) {
        end +=
            text[end].isHighSurrogate() && end + 1 < text.size() && text[end + 1].isLowSurrogate()
                ? 2
                : 1;
    }
    return text.left(end);
}

}  // namespace

// Qt's own length limit counts UTF-16 units, so that an emoji takes two of the four and
// a paste can be cut between the two halves of one. This one counts code points, and
// cuts what was typed or pasted as Qt's does: the text already there stays, and what is
// put in is cut to the room left.
class TypedLimit final : public QValidator {
  public:
    explicit TypedLimit(NumberBox& box) : QValidator(&box), box_(box) {}

    State validate(QString& input, int& cursor) const override {
        if (!box_.programWriting_ && CodePoints(input) > box_.limit_) {
            Cut(input, cursor);
        }
        shown_ = input;
        return Acceptable;
    }

  private:
    // What was there before is the new text's start and end around what was put in.
    void Cut(QString& input, int& cursor) const {
        const QString& before = shown_;
        qsizetype head = 0;
        while (head < before.size() && head < input.size() && before[head] == input[head]) {
            ++head;
        }
        if (head > 0 && input[head - 1].isHighSurrogate()) {
            --head;
        }
        qsizetype tail = 0;
        while (tail < before.size() - head && tail < input.size() - head &&
               before[before.size() - 1 - tail] == input[input.size() - 1 - tail]) {
            ++tail;
        }
        if (tail > 0 && input[input.size() - tail].isLowSurrogate()) {
            --tail;
        }
        const QStringView start = QStringView(input).left(head);
        const QStringView end = QStringView(input).right(tail);
        const qsizetype room =
            std::max<qsizetype>(0, box_.limit_ - CodePoints(start) - CodePoints(end));
        const QStringView put =
            FirstCodePoints(QStringView(input).mid(head, input.size() - head - tail), room);
        input = start.toString() + put.toString() + end.toString();
        cursor = static_cast<int>(head + put.size());
    }

    NumberBox& box_;
    // The text as it stood after the last change: the box's own text is the new one
    // already while a change is checked.
    mutable QString shown_;
};

NumberBox::NumberBox(const QColor& background, QWidget* parent) : QLineEdit(parent) {
    setAlignment(Qt::AlignCenter);
    setValidator(new TypedLimit(*this));
    setTextMargins(0, 0, 0, 0);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, background);
    setPalette(colours);
    // Owned by the box, so it lives as long as the box uses it.
    auto* style = new CachedPanelStyle;
    style->setParent(this);
    setStyle(style);
}

void NumberBox::ShowProgramText(const QString& text) {
    if (this->text() == text) {
        return;  // the learner's own typing, already shown
    }
    // The limit is only for typing; after a longer text, as long as it is.
    limit_ = std::max<qsizetype>(kTypedLimit, CodePoints(text));
    programWriting_ = true;
    setText(text);
    programWriting_ = false;
}
