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

// The same for every window the program shows: each one visible now, and from the first
// call on each window as it is shown (the help, the table, menus, dialogs), since they all
// take the lesson screen's ratio. Call whenever the screen's ratio may have changed.
void FollowRatioBelowOneInEveryWindow();
