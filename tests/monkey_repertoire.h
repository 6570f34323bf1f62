// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <cstdint>

// What the monkey's learners do, and how often: the general mix of actions with their
// weights, the keys they type, the texts they paste.
namespace monkey_repertoire {

// The clicks come first, up to kClickPicture; keys and pastes after.
enum What {
    kClickStartButton,
    kBurstOnStartButton,
    kClickCheckBox,
    kClickNumberBox,
    kClickLabel,
    kClickLine,
    kClickFigure,
    kClickPicture,
    kTab,
    kShiftTab,
    kSpace,
    kReturn,
    kTypeIntoFocus,
    kClickBoxAndType,
    kPasteIntoFocus,
    kClickBoxAndPaste,
    kMiddleClickPaste,
    kEditKey,
};

struct Weighted {
    What what;
    std::uint32_t weight;
};

inline constexpr Weighted kMix[] = {
    {kClickStartButton, 8},
    {kBurstOnStartButton, 4},
    {kClickCheckBox, 14},
    {kClickNumberBox, 5},
    {kClickLabel, 3},
    {kClickLine, 3},
    {kClickFigure, 3},
    {kClickPicture, 4},
    {kTab, 6},
    {kShiftTab, 4},
    {kSpace, 6},
    {kReturn, 4},
    {kTypeIntoFocus, 8},
    {kClickBoxAndType, 6},
    {kPasteIntoFocus, 4},
    {kClickBoxAndPaste, 4},
    {kMiddleClickPaste, 2},
    {kEditKey, 4},
};

// What a learner types: digits and letters mostly, now and then a sign, point or space.
inline constexpr const char* kKeys[] = {
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "a",     "b",      "c",     "d",
    "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o",     "p",      "q",     "r",
    "s", "t", "u", "v", "w", "x", "y", "z", "0", "1", "minus", "period", "space", "BackSpace",
};

// Texts for the clipboard, most far longer than a number box takes.
inline const char* const kPasteTexts[] = {
    "1234567890",
    "99999999999999999999",
    "987654321",
    "1000000",
    "３５０００",
    "１２３４５６７８",
    "abcdefghijklmnop",
    "12 34 56 78",
    "-12345",
    "0.000001",
    "数１数２数３",
    "😀😀😀😀😀",
    "2000\n3000",
    " 7 ",
    "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
};

template <typename T, std::size_t N>
constexpr std::uint32_t CountOf(const T (&)[N]) {
    return static_cast<std::uint32_t>(N);
}

}  // namespace monkey_repertoire
