// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "stepwise_ride.h"

#include "event_pump.h"
#include "frame_drawing.h"
#include "paced_wait.h"
#include "ride_arithmetic.h"
#include "ride_observer.h"
#include "run_toggle.h"
#include "time_text.h"
#include "window_model.h"

#include <cmath>
#include <cstdint>

namespace {

// The step counter counts in units of 10 twips of the figure's Left, from its rest place
// (468) up to the top (1045), one second's ride (28.8 units) a step; the first step is
// one second in.
constexpr double kRestPlace = 468;
constexpr double kTopPlace = 1045;
constexpr double kUnitsPerSecond = 28.8;
constexpr double kFirstStopPlace = kRestPlace + kUnitsPerSecond;  // 496.8
constexpr double kTwipsPerUnit = 10;
// The seconds shown are counted against 28.7, not the step of 28.8: meant, since step k
// then gives k + k/287, safely above k whatever rounding the counter has gathered.
constexpr double kUnitsPerShownSecond = 28.7;

// Each pair adds up to the whole side: a second's share times the seconds, and the rest.
QuantityNumbers NumbersAtSecond(std::int16_t s) {
    const auto gone = [s](std::int16_t side) {
        return static_cast<std::int16_t>(s * (side / kRideSeconds));  // 16-bit product
    };
    const auto left = [&gone](std::int16_t side) {
        return static_cast<std::int16_t>(side - gone(side));
    };
    return {gone(kAcrossCm), left(kAcrossCm), gone(kUpCm),
            left(kUpCm),     gone(kBeltCm),   left(kBeltCm)};
}

}  // namespace

void StepButtonClick(WindowModel& form, EventPump& pump, RideObserver* observer) {
    if (!BeginRide(form, StartButton::Stepwise)) {
        if (observer != nullptr) {
            observer->SceneReset();
        }
        return;
    }
    // No step shows 0 seconds: the scene at rest is the ride's own arithmetic at 0.
    constexpr std::int32_t kTenthsPerSecond = 10;
    if (observer != nullptr) {
        observer->FrameComputed(0, NumbersAtSecond(0));
    }
    // The counter carries the rounding error of repeated addition; s and P do not.
    for (double counter = kFirstStopPlace; counter <= kTopPlace; counter += kUnitsPerSecond) {
        form.nextButton.SetEnabled(false);
        const auto s =
            static_cast<std::int16_t>(std::floor((counter - kRestPlace) / kUnitsPerShownSecond));
        form.timeDisplay.SetCaption(TimeText(s));
        const std::int32_t P = RoundHalfEven(kTwipsPerUnit * counter);
        const QuantityNumbers N = NumbersAtSecond(s);
        if (observer != nullptr) {
            observer->FrameComputed(static_cast<std::int32_t>(s * kTenthsPerSecond), N);
        }
        DrawFrame(form, P, N);
        if (s < kRideSeconds) {
            form.nextButton.SetEnabled(true);
            WaitForNext(form, pump);
            if (pump.ProgramEnded()) {
                return;  // the ride ends with the program and never resumes
            }
        }
    }
    FinishRide(form, StartButton::Stepwise);
}
