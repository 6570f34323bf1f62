// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QString>

struct FontDesign;

// The face the window description names, "ＭＳ Ｐゴシック", is rarely installed outside
// its home platform: map it to a proportional Japanese gothic that is.
void InstallJapaneseFace();

// The font of a control: the named face at the design size (points at 96 dpi, given in
// pixels so the screen's dpi setting does not change it) and weight.
QFont LessonFont(const FontDesign& design);

extern const char* const kDesignFace;
