// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>

// The two lesson pictures for a screen of `ratio` device pixels a pixel. At exactly 1 they
// are the committed JPEGs, as drawn once and compressed; at any other ratio they are drawn
// anew at the device resolution, so that a zoomed lesson shows edges and texts as crisp as
// at 1 instead of a small picture stretched. Either way the image carries the ratio, and
// its size in pixels (deviceIndependentSize()) is that of the picture at 1.
//
// Drawing at a high ratio takes tens of milliseconds: each ratio is drawn once and kept
// until KeepPicturesOnlyAt lets it go. Ratios that give pictures of the same size in
// device pixels are one: Qt may paint at a ratio a hair off the zoom's. The image found
// carries the ratio it was drawn at.
// Call from the GUI thread, once a QGuiApplication exists: the drawings run on threads of
// their own, with the texts' outlines made here (the fonts are the GUI thread's).
QImage BackgroundAt(double ratio);
QImage FigureAt(double ratio);

// Starts drawing both pictures for `ratio` on a thread of their own, so that a later call
// above finds them ready (or waits only for the rest).
void PreparePicturesAt(double ratio);

// Lets go of the pictures of every ratio but `ratio` and 1 (the JPEGs, read in a moment),
// except drawings still being made: at three times the size the two take some 20 MB, and
// a lesson zoomed there and back need not keep them.
void KeepPicturesOnlyAt(double ratio);

// Waits for every drawing started: before the application object goes, since drawing
// needs its fonts.
void FinishPictures();
