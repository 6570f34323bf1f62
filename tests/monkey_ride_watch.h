// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "monkey_ride_path.h"

#include <optional>
#include <string>

class WindowModel;

// Follows the rides from the control model alone and checks, at every look, what the
// start buttons, "次" and the figure must show. A ride is under way exactly while both
// start buttons are disabled; it is stepwise when "次" is shown at its first look.
class RideWatch {
  public:
    explicit RideWatch(const WindowModel& form) : form_(form) {}

    // One look at the model: empty when everything holds, else what failed.
    std::string Look();

    std::optional<RideKind> Running() const { return ride_; }
    int Started(RideKind kind) const { return started_[Slot(kind)]; }
    int Finished(RideKind kind) const { return finished_[Slot(kind)]; }

  private:
    static int Slot(RideKind kind) { return kind == RideKind::Continuous ? 0 : 1; }
    std::string LookDuringRide();
    std::string LookAtRest() const;

    const WindowModel& form_;
    std::optional<RideKind> ride_;  // the ride under way
    std::optional<RideKind> last_;  // the latest ride that has ended
    float lastLeft_ = 0;            // the figure only ever moves on during a ride
    int started_[2] = {0, 0};
    int finished_[2] = {0, 0};
};
