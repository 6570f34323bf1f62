#include "continuous_ride.h"

#include "event_pump.h"
#include "frame_drawing.h"
#include "paced_wait.h"
#include "ride_arithmetic.h"
#include "run_toggle.h"
#include "time_text.h"
#include "window_model.h"

#include <QString>

#include <cstdint>

namespace {

QuantityNumbers NumbersAt(std::int16_t i) {
    const std::int16_t ridden = static_cast<std::int16_t>(i - 468);
    const std::int16_t remaining = static_cast<std::int16_t>(1045 - i);
    const double f = static_cast<double>(ridden) / 577;
    const double r = static_cast<double>(remaining) / 577;
    // Each number is cut down separately, so a pair need not add up to the whole.
    return {FloorToInt(f * 800), FloorToInt(r * 800),  FloorToInt(f * 600),
            FloorToInt(r * 600), FloorToInt(f * 1000), FloorToInt(r * 1000)};
}

}  // namespace

void StartButtonClick(WindowModel& form, EventPump& pump, TickCounter& counter) {
    if (!BeginRide(form, StartButton::Continuous)) {
        return;
    }
    // The time changes every third frame or so: its text is formatted only when it does.
    double shownTenths = -1;
    QString shownTime;
    for (std::int16_t i = 468; i <= 1045; ++i) {
        const std::int16_t ridden = static_cast<std::int16_t>(i - 468);
        const double tenths = FloorToInt(static_cast<double>(ridden) / 2.88);
        if (tenths != shownTenths) {
            shownTenths = tenths;
            shownTime = TimeText(tenths / 10);
        }
        form.timeDisplay.SetCaption(shownTime);

        const std::int32_t P = static_cast<std::int16_t>(i * 10);
        if (DrawFrame(form, P, NumbersAt(i))) {
            break;  // the end test fired: no pause after the last frame
        }
        Pause(pump, counter, 10);
        if (pump.ProgramEnded()) {
            return;  // the ride ends with the program and never resumes
        }
    }
    FinishRide(form, StartButton::Continuous);
}
