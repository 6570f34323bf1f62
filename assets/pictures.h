// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

// Where the two lesson pictures live once lesson_pictures is linked in.
namespace pictures {

inline constexpr char kBackgroundPicture[] = ":/pictures/background.jpg";
inline constexpr char kFigurePicture[] = ":/pictures/hito.jpg";

}  // namespace pictures
