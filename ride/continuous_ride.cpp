// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "continuous_ride.h"

#include "event_pump.h"
#include "frame_drawing.h"
#include "paced_wait.h"
#include "ride_arithmetic.h"
#include "ride_observer.h"
#include "run_toggle.h"
#include "time_text.h"
#include "window_model.h"

#include <QString>

#include <cstdint>

namespace {

// The ride counter runs from the figure's rest Left to the top, in steps of 10 twips:
// 578 frames, 577 steps between them.
constexpr std::int16_t kFirstStep = 468;
constexpr std::int16_t kLastStep = 1045;
constexpr std::int16_t kSteps = kLastStep - kFirstStep;  // 577
constexpr std::int16_t kTwipsPerStep = 10;
// Steps per tenth of a second, so that the 577 steps show as 0 to 20 seconds.
constexpr double kStepsPerTenth = 2.88;
constexpr std::int32_t kFramePauseMs = 10;  // the rest after each frame

}  // namespace

QuantityNumbers NumbersAt(std::int16_t i) {
    const std::int16_t ridden = static_cast<std::int16_t>(i - kFirstStep);
    const std::int16_t remaining = static_cast<std::int16_t>(kLastStep - i);
    const double f = static_cast<double>(ridden) / kSteps;
    const double r = static_cast<double>(remaining) / kSteps;
    // Each number is cut down separately, so a pair need not add up to the whole.
    return {FloorToInt(f * kAcrossCm), FloorToInt(r * kAcrossCm), FloorToInt(f * kUpCm),
            FloorToInt(r * kUpCm),     FloorToInt(f * kBeltCm),   FloorToInt(r * kBeltCm)};
}

void StartButtonClick(WindowModel& form, EventPump& pump, TickCounter& counter,
                      RideObserver* observer) {
    if (!BeginRide(form, StartButton::Continuous)) {
        if (observer != nullptr) {
            observer->SceneReset();
        }
        return;
    }
    // The time changes every third frame or so: its text is formatted only when it does.
    double shownTenths = -1;
    QString shownTime;
    for (std::int16_t i = kFirstStep; i <= kLastStep; ++i) {
        const std::int16_t ridden = static_cast<std::int16_t>(i - kFirstStep);
        const double tenths = FloorToInt(static_cast<double>(ridden) / kStepsPerTenth);
        if (tenths != shownTenths) {
            shownTenths = tenths;
            shownTime = TimeText(tenths / 10);
        }
        form.timeDisplay.SetCaption(shownTime);

        const std::int32_t P = static_cast<std::int16_t>(i * kTwipsPerStep);  // 16-bit product
        const QuantityNumbers N = NumbersAt(i);
        if (observer != nullptr) {
            observer->FrameComputed(static_cast<std::int32_t>(tenths), N);
        }
        if (DrawFrame(form, P, N)) {
            break;  // the end test fired: no pause after the last frame
        }
        Pause(pump, counter, kFramePauseMs);
        if (pump.ProgramEnded()) {
            return;  // the ride ends with the program and never resumes
        }
    }
    FinishRide(form, StartButton::Continuous);
}
