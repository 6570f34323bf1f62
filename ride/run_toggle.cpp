// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "run_toggle.h"

#include "window_description.h"
#include "window_model.h"

#include <QString>

namespace {

const QString kAgainCaption = QStringLiteral("もう１度");
const QString kStepAgainCaption = QStringLiteral("１秒毎　もう１度");

// A start button's caption before any ride is its design caption.
QString StartCaption(const Control& button) {
    return QString::fromUtf8(button.Design().caption);
}

// The figure's design Left: the scene is at rest exactly when the figure reads it back.
float RestLeft(const Control& figure) {
    return figure.Design().left;
}

void ResetLine(Control& line) {
    const ControlDesign& design = line.Design();
    line.SetX1(design.x1);
    line.SetX2(design.x2);
    line.SetY1(design.y1);
    line.SetY2(design.y2);
}

void ResetBox(Control& box) {
    const ControlDesign& design = box.Design();
    box.SetTop(design.top);
    box.SetLeft(design.left);
    box.SetText(QString::fromUtf8(design.caption));
}

}  // namespace

// The rest pose is the window's design: the figure at the foot of the escalator, the
// three lines as short strokes at the lower left and the number boxes beside them.
void ResetScene(WindowModel& form) {
    form.figure.SetLeft(RestLeft(form.figure));
    form.figure.SetTop(form.figure.Design().top);
    ResetLine(form.riddenLine);
    ResetLine(form.remainingLine);
    ResetLine(form.referenceLine);
    ResetBox(form.riddenBox);
    ResetBox(form.remainingBox);
}

bool BeginRide(WindowModel& form, StartButton button) {
    const bool stepwise = button == StartButton::Stepwise;
    if (stepwise) {
        form.NextPressed = 0;  // also when the press only resets
    }
    // No variable remembers a ride: the scene is at rest exactly when the figure is.
    if (form.figure.Left() != RestLeft(form.figure)) {
        if (stepwise) {
            form.stepButton.SetCaption(StartCaption(form.stepButton));
            form.startButton.SetCaption(StartCaption(form.startButton));
        } else {
            form.startButton.SetCaption(StartCaption(form.startButton));
            form.stepButton.SetCaption(StartCaption(form.stepButton));
        }
        form.timeDisplay.SetCaption(QString());
        ResetScene(form);
        return false;
    }
    // Disabled before the ride first pumps events, so no second ride or reset can start.
    form.startButton.SetEnabled(false);
    form.stepButton.SetEnabled(false);
    if (stepwise) {
        form.nextButton.SetVisible(true);
    }
    return true;
}

void FinishRide(WindowModel& form, StartButton button) {
    form.startButton.SetCaption(kAgainCaption);
    form.stepButton.SetCaption(kStepAgainCaption);
    form.startButton.SetEnabled(true);
    form.stepButton.SetEnabled(true);
    if (button == StartButton::Stepwise) {
        form.nextButton.SetVisible(false);
    }
}
