// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// Keeps a top-level window and every widget in it painted at their places times the
// window's device pixel ratio, below 1 too, whichever Qt runs: where Qt's painter does not
// scale below 1, the window is painted through a painter that scales. Call whenever the
// window's ratio may have changed; above 1, or where Qt scales, it does nothing more.
void FollowRatioBelowOne(QWidget& window);
