#include "run_toggle.h"

#include "form1.h"

#include <QString>

namespace {

const QString kStartCaption = QStringLiteral("スタート");
const QString kStepStartCaption = QStringLiteral("１秒毎スタート");
const QString kAgainCaption = QStringLiteral("もう１度");
const QString kStepAgainCaption = QStringLiteral("１秒毎　もう１度");

constexpr float kRestLeft = 4680;

}  // namespace

void ResetScene(Form1& f) {
    f.hito.SetLeft(kRestLeft);
    f.hito.SetTop(2650);
    f.Line1.SetX1(2040);
    f.Line1.SetX2(2880);
    f.Line1.SetY1(4800);
    f.Line1.SetY2(4800);
    f.Line2.SetX1(2040);
    f.Line2.SetX2(2880);
    f.Line2.SetY1(5040);
    f.Line2.SetY2(5040);
    f.Line3.SetX1(2040);
    f.Line3.SetX2(2880);
    f.Line3.SetY1(5280);
    f.Line3.SetY2(5280);
    f.Text1.SetTop(4920);
    f.Text1.SetLeft(3120);
    f.Text1.SetText(QStringLiteral("数１"));
    f.Text2.SetTop(4920);
    f.Text2.SetLeft(4080);
    f.Text2.SetText(QStringLiteral("数２"));
}

bool BeginRide(Form1& f, StartButton button) {
    const bool stepwise = button == StartButton::Stepwise;
    if (stepwise) {
        f.NextPressed = 0;  // also when the press only resets
    }
    // No variable remembers a ride: the scene is at rest exactly when the figure is.
    if (f.hito.Left() != kRestLeft) {
        if (stepwise) {
            f.Cmd順次.SetCaption(kStepStartCaption);
            f.Cmdスタート.SetCaption(kStartCaption);
        } else {
            f.Cmdスタート.SetCaption(kStartCaption);
            f.Cmd順次.SetCaption(kStepStartCaption);
        }
        f.Label3.SetCaption(QString());
        ResetScene(f);
        return false;
    }
    // Disabled before the ride first pumps events, so no second ride or reset can start.
    f.Cmdスタート.SetEnabled(false);
    f.Cmd順次.SetEnabled(false);
    if (stepwise) {
        f.Cmd次.SetVisible(true);
    }
    return true;
}

void FinishRide(Form1& f, StartButton button) {
    f.Cmdスタート.SetCaption(kAgainCaption);
    f.Cmd順次.SetCaption(kStepAgainCaption);
    f.Cmdスタート.SetEnabled(true);
    f.Cmd順次.SetEnabled(true);
    if (button == StartButton::Stepwise) {
        f.Cmd次.SetVisible(false);
    }
}
