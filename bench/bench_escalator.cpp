// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// The program's own work, without the real clock: one frame on the model, whole rides
// over a pump and counter that never wait, and one frame with the repaint it causes in
// the window on Qt's offscreen platform.
#include "bench_platform.h"
#include "continuous_ride.h"
#include "frame_drawing.h"
#include "lesson_program.h"
#include "paced_wait.h"
#include "paint_meter.h"
#include "scene_look.h"
#include "stepwise_ride.h"
#include "time_text.h"
#include "window_model.h"

#include <benchmark/benchmark.h>
#include <QApplication>
#include <QElapsedTimer>

#include <array>
#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <thread>
#include <vector>

namespace {

// The continuous ride's steps; the figure stands at ten times the step.
constexpr std::int16_t kFirstStep = 468;
constexpr std::int16_t kLastStep = 1045;

struct Selection {
    const char* name;
    std::initializer_list<std::int16_t> boxes;
    bool numbers;
};

const std::array<Selection, 4> kSelections = {{
    {"figure only", {}, false},
    {"W -W numbers", {0, 1}, true},
    {"H -H numbers", {2, 3}, true},
    {"L -L numbers", {4, 5}, true},
}};

const Selection& Select(WindowModel& form, const benchmark::State& state) {
    const Selection& selection = kSelections.at(static_cast<std::size_t>(state.range(0)));
    for (std::int16_t box : selection.boxes) {
        form.QuantityBox(box).SetValue(1);
    }
    form.numbersSwitch.SetValue(selection.numbers ? 1 : 0);
    return selection;
}

struct LoadedForm : WindowModel {
    LoadedForm() { Load(); }
};

std::int16_t NextStep(std::int16_t step) {
    return step == kLastStep ? kFirstStep : static_cast<std::int16_t>(step + 1);
}

bool Draw(WindowModel& form, std::int16_t step) {
    return DrawFrame(form, static_cast<std::int32_t>(step) * 10, NumbersAt(step));
}

void BM_DrawFrame(benchmark::State& state) {
    LoadedForm form;
    state.SetLabel(Select(form, state).name);
    std::int16_t step = kFirstStep;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Draw(form, step));
        step = NextStep(step);
    }
}
BENCHMARK(BM_DrawFrame)->DenseRange(0, 3);

void BM_ContinuousRideHeadless(benchmark::State& state) {
    LoadedForm form;
    state.SetLabel(Select(form, state).name);
    SilentPump pump;
    LeapingCounter counter(10);
    std::int64_t pumps = 0;
    pump.onPump = [&pumps] { ++pumps; };
    for (auto _ : state) {
        StartButtonClick(form, pump, counter);
        state.PauseTiming();
        StartButtonClick(form, pump, counter);  // "もう１度" puts the scene back at rest
        state.ResumeTiming();
    }
    state.counters["pumps_per_ride"] =
        benchmark::Counter(static_cast<double>(pumps), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ContinuousRideHeadless)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

void BM_StepwiseRideHeadless(benchmark::State& state) {
    LoadedForm form;
    state.SetLabel(Select(form, state).name);
    SilentPump pump;
    pump.onPump = [&form] { NextButtonClick(form); };  // the learner presses "次" at once
    for (auto _ : state) {
        StepButtonClick(form, pump);
        state.PauseTiming();
        StepButtonClick(form, pump);  // the second press puts the scene back at rest
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StepwiseRideHeadless)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// Shows the window and waits until its first frame is painted.
bool ShowPainted(LessonProgram& program) {
    PaintMeter meter(program.window);
    program.window.show();
    QElapsedTimer waited;
    waited.start();
    while (meter.Events() == 0 && waited.elapsed() < 5000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    QCoreApplication::processEvents();
    return meter.Events() > 0;
}

// Rides once through every step, comparing what each frame repainted with the regions
// of the controls it changed.
void CountRepaints(LessonProgram& program, benchmark::State& state) {
    PaintMeter meter(program.window);
    std::int64_t painted = 0;
    std::int64_t changed = 0;
    std::int64_t outside = 0;
    std::int64_t frames = 0;
    for (std::int16_t step = kFirstStep; step <= kLastStep; ++step) {
        const SceneLook before = SceneLook::Take(program);
        Draw(program.form, step);
        const SceneLook after = SceneLook::Take(program);
        meter.Reset();
        program.pump.PumpEvents();  // as the ride's next pump: handed over and repainted
        const QRegion changedRegion = SceneLook::Changed(before, after);
        painted += Area(meter.Painted());
        changed += Area(changedRegion);
        outside += Area(meter.Painted().subtracted(changedRegion));
        ++frames;
    }
    const auto perFrame = [frames](std::int64_t pixels) {
        return static_cast<double>(pixels) / static_cast<double>(frames);
    };
    const double window = static_cast<double>(program.window.width() * program.window.height());
    state.counters["painted_px"] = perFrame(painted);
    state.counters["changed_px"] = perFrame(changed);
    state.counters["painted_of_window"] = perFrame(painted) / window;
    state.counters["painted_outside_changed_px"] = static_cast<double>(outside);
}

// Ticks the benchmark's selection and shows the window; false (the run marked as failed)
// when it is never painted.
bool ShowSelection(LessonProgram& program, benchmark::State& state) {
    state.SetLabel(Select(program.form, state).name);
    if (!ShowPainted(program)) {
        state.SkipWithError("the window was never painted");
        return false;
    }
    return true;
}

void BM_FrameWithRepaint(benchmark::State& state) {
    LessonProgram program;
    if (!ShowSelection(program, state)) {
        return;
    }
    CountRepaints(program, state);
    std::int16_t step = kFirstStep;
    for (auto _ : state) {
        Draw(program.form, step);
        program.pump.PumpEvents();  // the repaint it caused, as the ride's next pump does it
        step = NextStep(step);
    }
}
BENCHMARK(BM_FrameWithRepaint)->DenseRange(0, 3)->Unit(benchmark::kMicrosecond);

// The same frames with a ride's 10 ms rest before each, untimed: what a frame costs when
// other work has had the processor's caches meanwhile, as it has in a real ride.
void BM_FrameWithRepaintAfterRest(benchmark::State& state) {
    LessonProgram program;
    if (!ShowSelection(program, state)) {
        return;
    }
    std::int16_t step = kFirstStep;
    for (auto _ : state) {
        Draw(program.form, step);
        program.pump.PumpEvents();
        step = NextStep(step);
        state.PauseTiming();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FrameWithRepaintAfterRest)
    ->Arg(0)
    ->Arg(3)
    ->Iterations(200)
    ->Unit(benchmark::kMicrosecond);

// A new time in the time label and its repaint, as a ride writes one every third frame
// or so: each time text of a ride in turn.
void BM_TimeWithRepaint(benchmark::State& state) {
    LessonProgram program;
    if (!ShowPainted(program)) {
        state.SkipWithError("the window was never painted");
        return;
    }
    std::vector<QString> times;
    for (std::int32_t tenths = 0; tenths <= 200; ++tenths) {
        times.push_back(TimeText(tenths / 10.0));
    }
    std::size_t next = 0;
    for (auto _ : state) {
        program.form.timeDisplay.SetCaption(times[next]);
        program.pump.PumpEvents();
        next = (next + 1) % times.size();
    }
}
BENCHMARK(BM_TimeWithRepaint)->Unit(benchmark::kMicrosecond);

// The two number boxes' new numbers and their repaint, the boxes standing still: what
// Qt's line edits cost a frame of the L -L numbers ride beyond the lines and the figure.
void BM_NumbersWithRepaint(benchmark::State& state) {
    LessonProgram program;
    if (!ShowSelection(program, state)) {
        return;
    }
    Draw(program.form, kFirstStep);  // shows the boxes where the ride starts them
    program.pump.PumpEvents();
    std::int16_t step = kFirstStep;
    for (auto _ : state) {
        const QuantityNumbers numbers = NumbersAt(step);
        program.form.riddenBox.SetText(QString::number(numbers[4]));
        program.form.remainingBox.SetText(QString::number(numbers[5]));
        program.pump.PumpEvents();
        step = NextStep(step);
    }
}
BENCHMARK(BM_NumbersWithRepaint)->Arg(3)->Unit(benchmark::kMicrosecond);  // L -L numbers

}  // namespace

int main(int argc, char* argv[]) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // The frame benchmarks measure our painting, not an X server's.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PrepareApplication();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
