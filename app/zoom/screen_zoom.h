// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPoint>
#include <QRect>

class QScreen;
class QWidget;

// The zoom of a screen at run time, and the screen in the window system's own pixels.
// Everything here that reaches below Qt's public interface is in screen_zoom.cpp.

// Shows everything on `screen` at `zoom` times the device pixel ratio the screen had when
// the program first zoomed it (its own ratio and QT_SCALE_FACTOR together). Widgets keep
// their sizes in pixels; their window-system size and every text, line and picture grow.
// Back at 1 on every screen, texts are drawn as at a start at 1 again.
void SetScreenZoom(QScreen& screen, double zoom);

// Brings a shown top-level window to its screen's present ratio at once: its window-system
// window takes the new size and its backing store is made anew, so the next paint is at
// the new resolution. Does nothing to a window not yet shown.
void FollowScreenZoom(QWidget& window);

// Tells a shown top-level window its screen's present ratio and nothing more: its
// window-system window and backing store stay as they are, and what it is drawn into
// next (a grab) is at the new ratio. Does nothing to a window not yet shown.
void FollowScreenRatio(QWidget& window);

// Qt's scale factor for every screen, as the environment sets it when the program starts
// (QT_SCALE_FACTOR); 1 without it.
double EnvironmentScaleFactor();

// Window-system pixels per pixel on `screen`, zoom included.
double WindowSystemRatio(const QScreen& screen);

// The screen whole, and without the desktop's panels, in window-system pixels.
QRect WindowSystemGeometry(const QScreen& screen);
QRect WindowSystemAvailableGeometry(const QScreen& screen);

// A point of the screen in window-system pixels, in Qt's pixels at the present zoom.
QPoint FromWindowSystem(const QScreen& screen, QPoint point);
