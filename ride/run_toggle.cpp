#include "run_toggle.h"

#include "window_model.h"

#include <QString>

namespace {

const QString kStartCaption = QStringLiteral("スタート");
const QString kStepStartCaption = QStringLiteral("１秒毎スタート");
const QString kAgainCaption = QStringLiteral("もう１度");
const QString kStepAgainCaption = QStringLiteral("１秒毎　もう１度");

constexpr float kRestLeft = 4680;

}  // namespace

void ResetScene(WindowModel& f) {
    f.figure.SetLeft(kRestLeft);
    f.figure.SetTop(2650);
    f.riddenLine.SetX1(2040);
    f.riddenLine.SetX2(2880);
    f.riddenLine.SetY1(4800);
    f.riddenLine.SetY2(4800);
    f.remainingLine.SetX1(2040);
    f.remainingLine.SetX2(2880);
    f.remainingLine.SetY1(5040);
    f.remainingLine.SetY2(5040);
    f.referenceLine.SetX1(2040);
    f.referenceLine.SetX2(2880);
    f.referenceLine.SetY1(5280);
    f.referenceLine.SetY2(5280);
    f.riddenBox.SetTop(4920);
    f.riddenBox.SetLeft(3120);
    f.riddenBox.SetText(QStringLiteral("数１"));
    f.remainingBox.SetTop(4920);
    f.remainingBox.SetLeft(4080);
    f.remainingBox.SetText(QStringLiteral("数２"));
}

bool BeginRide(WindowModel& f, StartButton button) {
    const bool stepwise = button == StartButton::Stepwise;
    if (stepwise) {
        f.NextPressed = 0;  // also when the press only resets
    }
    // No variable remembers a ride: the scene is at rest exactly when the figure is.
    if (f.figure.Left() != kRestLeft) {
        if (stepwise) {
            f.stepButton.SetCaption(kStepStartCaption);
            f.startButton.SetCaption(kStartCaption);
        } else {
            f.startButton.SetCaption(kStartCaption);
            f.stepButton.SetCaption(kStepStartCaption);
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
