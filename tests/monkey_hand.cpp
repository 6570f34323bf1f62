// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "monkey_hand.h"

#include "lesson_program.h"
#include "monkey_repertoire.h"

#include <QClipboard>
#include <QGuiApplication>

#include <array>

using namespace monkey_repertoire;

namespace {

constexpr std::uint32_t kStartBias = 30;  // in a hundred, at rest or after a ride
constexpr std::uint32_t kNextBias = 25;   // in a hundred, during a stepwise ride

}  // namespace

MonkeyHand::MonkeyHand(LessonProgram& program, XSession& x, XSession::Window window)
    : program_(program), x_(x), window_(window), targets_(program) {}

const char* MonkeyHand::Act(const Draws& d, Phase phase) {
    const std::uint32_t bias = d.Below(draw::kBias, 100);
    if (phase == Phase::Idle && bias < kStartBias) {
        return PressStart(d);
    }
    if (phase == Phase::StepwiseRide && bias < kNextBias) {
        return PressNext(d);
    }
    return ActFromMix(d);
}

void MonkeyHand::PressEnd() {
    const QPoint p = targets_.End();
    x_.Click(window_, p.x(), p.y());
}

const char* MonkeyHand::PressStart(const Draws& d) {
    WindowModel& f = program_.form;
    // Two in three for the stepwise ride: it ends in a second or two of presses of "次",
    // the continuous one takes six.
    const bool stepwise = d.Below(draw::kA, 3) != 0;
    const Control& button = stepwise ? f.stepButton : f.startButton;
    const int times = d.Below(draw::kB, 4) == 0 ? 2 + static_cast<int>(d.Below(draw::kC, 4)) : 1;
    Click(targets_.InWidget(button, d.r[draw::kC] >> 8, d.r[draw::kC] >> 20), times);
    if (times > 1) {
        return stepwise ? "burst on １秒毎スタート" : "burst on スタート";
    }
    return stepwise ? "press １秒毎スタート" : "press スタート";
}

const char* MonkeyHand::PressNext(const Draws& d) {
    const int times = d.Below(draw::kA, 8) == 0 ? 2 : 1;
    Click(targets_.InWidget(program_.form.nextButton, d.r[draw::kB], d.r[draw::kC]), times);
    return times > 1 ? "double click on 次" : "press 次";
}

const char* MonkeyHand::ActFromMix(const Draws& d) {
    std::uint32_t total = 0;
    for (const Weighted& w : kMix) {
        total += w.weight;
    }
    std::uint32_t pick = d.Below(draw::kAction, total);
    What what = kMix[0].what;
    for (const Weighted& w : kMix) {
        if (pick < w.weight) {
            what = w.what;
            break;
        }
        pick -= w.weight;
    }
    return what <= kClickPicture ? ClickSomething(d, what) : TypeKeys(d, what);
}

const char* MonkeyHand::ClickSomething(const Draws& d, int what) {
    WindowModel& f = program_.form;
    const std::uint32_t a = d.r[draw::kB];
    const std::uint32_t b = d.r[draw::kC];
    switch (what) {
        case kClickStartButton: {
            const std::array<const Control*, 3> buttons = {&f.startButton, &f.stepButton,
                                                           &f.nextButton};
            Click(targets_.InWidget(*buttons.at(d.Below(draw::kA, 3)), a, b));
            return "click a start button or 次's place";
        }
        case kBurstOnStartButton: {
            const Control& button = d.Below(draw::kA, 2) == 0 ? f.startButton : f.stepButton;
            Click(targets_.InWidget(button, a, b), 2 + static_cast<int>((d.r[draw::kA] >> 1) % 4));
            return "burst on a start button";
        }
        case kClickCheckBox: {
            const std::uint32_t box = d.Below(draw::kA, 7);
            const Control& c =
                box < 6 ? f.QuantityBox(static_cast<std::int16_t>(box)) : f.numbersSwitch;
            Click(targets_.InCheckBox(c, a, b));
            return "click a check box";
        }
        case kClickNumberBox:
            Click(targets_.InWidget(NumberBox(d.r[draw::kA]), a, b));
            return "click a number box";
        case kClickLabel: {
            const std::array<const Control*, 3> labels = {&f.secondsLabel, &f.timeHeading,
                                                          &f.timeDisplay};
            Click(targets_.InPainted(*labels.at(d.Below(draw::kA, 3)), a, b));
            return "click a label";
        }
        case kClickLine: {
            const std::array<const Control*, 3> lines = {&f.riddenLine, &f.remainingLine,
                                                         &f.referenceLine};
            Click(targets_.OnLine(*lines.at(d.Below(draw::kA, 3)), a));
            return "click a line";
        }
        case kClickFigure:
            Click(targets_.InPainted(f.figure, a, b));
            return "click the figure";
        default:
            Click(targets_.InPicture(a, b));
            return "click the picture";
    }
}

const char* MonkeyHand::TypeKeys(const Draws& d, int what) {
    const std::uint32_t a = d.r[draw::kA];
    const std::uint64_t letters = (std::uint64_t{d.r[draw::kB]} << 32) | d.r[draw::kC];
    switch (what) {
        case kTab:
            x_.PressKey("Tab");
            return "Tab";
        case kShiftTab:
            x_.PressKeyWith("Shift_L", "Tab");
            return "Shift+Tab";
        case kSpace:
            x_.PressKey("space");
            return "Space";
        case kReturn:
            x_.PressKey(a % 4 == 0 ? "KP_Enter" : "Return");
            return "Return";
        case kTypeIntoFocus:
            Type(1 + a % 6, letters);
            return "type into the focus";
        case kClickBoxAndType:
            Click(targets_.InWidget(NumberBox(a), d.r[draw::kC] >> 8, d.r[draw::kC] >> 16));
            if ((a >> 1) % 2 == 0) {
                x_.PressKeyWith("Control_L", "a");
            }
            Type(1 + (a >> 2) % 6, letters);
            return "click a number box and type";
        case kPasteIntoFocus:
            Paste(a, (a >> 8) % 3 != 0);
            return "paste into the focus";
        case kClickBoxAndPaste:
            Click(targets_.InWidget(NumberBox(a), d.r[draw::kB], d.r[draw::kC]));
            Paste(a >> 1, true);
            return "click a number box, select all, paste";
        case kMiddleClickPaste: {
            const QPoint p = targets_.InWidget(NumberBox(a), d.r[draw::kB], d.r[draw::kC]);
            QGuiApplication::clipboard()->setText(
                QString::fromUtf8(kPasteTexts[(a >> 1) % CountOf(kPasteTexts)]),
                QClipboard::Selection);
            x_.ClickButton(window_, p.x(), p.y(), 2);
            return "middle-click paste into a number box";
        }
        default: {
            constexpr const char* kPlain[] = {"BackSpace", "Delete", "Home",
                                              "End",       "Left",   "Right"};
            constexpr const char* kWithControl[] = {"z", "x", "c", "y"};
            const std::uint32_t key = a % 11;
            if (key < 6) {
                x_.PressKey(kPlain[key]);
            } else if (key < 10) {
                x_.PressKeyWith("Control_L", kWithControl[key - 6]);
            } else {
                x_.PressKeyWith("Shift_L", "Home");
            }
            return "an editing key";
        }
    }
}

void MonkeyHand::Click(QPoint p, int times) {
    for (int i = 0; i < times; ++i) {
        x_.Click(window_, p.x(), p.y());
    }
}

void MonkeyHand::Type(std::uint32_t count, std::uint64_t letters) {
    for (std::uint32_t i = 0; i < count; ++i) {
        x_.PressKey(kKeys[letters % CountOf(kKeys)]);
        letters /= CountOf(kKeys);
    }
}

void MonkeyHand::Paste(std::uint32_t which, bool selectAllFirst) {
    QGuiApplication::clipboard()->setText(
        QString::fromUtf8(kPasteTexts[which % CountOf(kPasteTexts)]));
    if (selectAllFirst) {
        x_.PressKeyWith("Control_L", "a");
    }
    x_.PressKeyWith("Control_L", "v");
}

const Control& MonkeyHand::NumberBox(std::uint32_t which) const {
    return which % 2 == 0 ? program_.form.riddenBox : program_.form.remainingBox;
}
