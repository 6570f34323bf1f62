// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

#include <chrono>
#include <memory>

// A one-shot timer of the operating system's, finer than Qt's whole milliseconds, that
// wakes Qt's event dispatcher when it goes off. The event pump rests on it where the
// system has one; elsewhere, or where it cannot be made, on a precise Qt timer.
class WakeTimer : public QObject {
    Q_OBJECT
  public:
    // Goes off once, `after` from now, unless stopped first.
    virtual void Start(std::chrono::nanoseconds after) = 0;
    // It must not go off for this start any more, nor wake a later rest.
    virtual void Stop() = 0;

  signals:
    void Fired();
};

// The system's timer, or null where this build has none or the system refuses one.
std::unique_ptr<WakeTimer> MakeSystemWakeTimer();
