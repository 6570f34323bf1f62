// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

class QWidget;

// Makes a shown top-level window's window-system window anew, with all the widget keeps
// (size, place, title, flags, children, focus): Qt keeps the buffer it hands repaints over
// the connection in at the largest size the window had, and gives it up only with the
// window. Shown again as it was, full screen or not, active if it was, the same control
// focused, and told to assistive technology.
void RenewNativeWindow(QWidget& window);
