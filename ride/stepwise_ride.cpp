#include "stepwise_ride.h"

#include "event_pump.h"
#include "frame_drawing.h"
#include "paced_wait.h"
#include "ride_arithmetic.h"
#include "run_toggle.h"
#include "time_text.h"
#include "window_model.h"

#include <cmath>
#include <cstdint>

namespace {

QuantityNumbers NumbersAt(std::int16_t s) {
    const auto times = [s](int perSecond) { return static_cast<std::int16_t>(s * perSecond); };
    return {times(40), static_cast<std::int16_t>(800 - times(40)),
            times(30), static_cast<std::int16_t>(600 - times(30)),
            times(50), static_cast<std::int16_t>(1000 - times(50))};
}

}  // namespace

void StepButtonClick(WindowModel& form, EventPump& pump) {
    if (!BeginRide(form, StartButton::Stepwise)) {
        return;
    }
    // The counter carries the rounding error of repeated addition; s and P do not.
    for (double counter = 496.8; counter <= 1045; counter += 28.8) {
        form.nextButton.SetEnabled(false);
        const auto s = static_cast<std::int16_t>(std::floor((counter - 468) / 28.7));
        form.timeDisplay.SetCaption(TimeText(s));
        const std::int32_t P = RoundHalfEven(10 * counter);
        DrawFrame(form, P, NumbersAt(s));
        if (s < 20) {
            form.nextButton.SetEnabled(true);
            WaitForNext(form, pump);
            if (pump.ProgramEnded()) {
                return;  // the ride ends with the program and never resumes
            }
        }
    }
    FinishRide(form, StartButton::Stepwise);
}
