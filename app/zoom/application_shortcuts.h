// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QKeySequence>

#include <functional>
#include <initializer_list>

class QObject;
class QWidget;

// Makes each of `sequences` a shortcut of the whole application, owned by `window`: it
// takes its keys before whichever control has the focus sees them, and only its keys, so
// the zoom's and the teacher's keys work at any moment. `act` runs once a press (a held
// key does not repeat it), for as long as `receiver` lives.
void AddApplicationShortcuts(QWidget& window, std::initializer_list<QKeySequence> sequences,
                             const QObject* receiver, const std::function<void()>& act);
