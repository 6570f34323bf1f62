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
void ResetScene(WindowModel& f) {
    f.figure.SetLeft(RestLeft(f.figure));
    f.figure.SetTop(f.figure.Design().top);
    ResetLine(f.riddenLine);
    ResetLine(f.remainingLine);
    ResetLine(f.referenceLine);
    ResetBox(f.riddenBox);
    ResetBox(f.remainingBox);
}

bool BeginRide(WindowModel& f, StartButton button) {
    const bool stepwise = button == StartButton::Stepwise;
    if (stepwise) {
        f.NextPressed = 0;  // also when the press only resets
    }
    // No variable remembers a ride: the scene is at rest exactly when the figure is.
    if (f.figure.Left() != RestLeft(f.figure)) {
        if (stepwise) {
            f.stepButton.SetCaption(StartCaption(f.stepButton));
            f.startButton.SetCaption(StartCaption(f.startButton));
        } else {
            f.startButton.SetCaption(StartCaption(f.startButton));
            f.stepButton.SetCaption(StartCaption(f.stepButton));
        }
        f.timeDisplay.SetCaption(QString());
        ResetScene(f);
        return false;
    }
    // Disabled before the ride first pumps events, so no second ride or reset can start.
    f.startButton.SetEnabled(false);
    f.stepButton.SetEnabled(false);
    if (stepwise) {
        f.nextButton.SetVisible(true);
    }
    return true;
}

void FinishRide(WindowModel& f, StartButton button) {
    f.startButton.SetCaption(kAgainCaption);
    f.stepButton.SetCaption(kStepAgainCaption);
    f.startButton.SetEnabled(true);
    f.stepButton.SetEnabled(true);
    if (button == StartButton::Stepwise) {
        f.nextButton.SetVisible(false);
    }
}
