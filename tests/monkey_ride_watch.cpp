// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "monkey_ride_watch.h"

#include "window_model.h"

#include <QString>

namespace {

const char* Name(RideKind kind) {
    return kind == RideKind::Continuous ? "continuous" : "stepwise";
}

std::string Figure(const Control& figure) {
    return QString("figure at Left %1, Top %2").arg(figure.Left()).arg(figure.Top()).toStdString();
}

}  // namespace

std::string RideWatch::Look() {
    const bool start = form_.startButton.Enabled();
    const bool stepStart = form_.stepButton.Enabled();
    if (start != stepStart) {
        return std::string("start buttons disagree: スタート ") + (start ? "enabled" : "disabled") +
               ", １秒毎スタート " + (stepStart ? "enabled" : "disabled");
    }
    if (!start) {
        return LookDuringRide();
    }
    if (ride_) {
        ++finished_[Slot(*ride_)];
        last_ = ride_;
        ride_.reset();
    }
    return LookAtRest();
}

std::string RideWatch::LookDuringRide() {
    const Control& figure = form_.figure;
    const bool nextShown = form_.nextButton.Visible();
    if (!ride_) {
        ride_ = nextShown ? RideKind::Stepwise : RideKind::Continuous;
        ++started_[Slot(*ride_)];
        lastLeft_ = 0;
    }
    const RideKind kind = *ride_;
    if (nextShown != (kind == RideKind::Stepwise)) {
        return std::string("次 ") + (nextShown ? "shown" : "hidden") + " during a " + Name(kind) +
               " ride";
    }
    // The stepwise ride pumps events only while it waits for "次".
    if (kind == RideKind::Stepwise && !form_.nextButton.Enabled()) {
        return "次 disabled while the stepwise ride waits for it";
    }
    if (figure.Left() == kRestLeft && figure.Top() == kRestTop) {
        return "start buttons disabled with the figure at rest";
    }
    if (!IsRideStop(kind, figure.Left()) || figure.Top() != PathTop(figure.Left())) {
        return Figure(figure) + ": not a stop of the " + Name(kind) + " ride";
    }
    if (figure.Left() < lastLeft_) {
        return Figure(figure) + ": moved back from Left " + std::to_string(lastLeft_);
    }
    lastLeft_ = figure.Left();
    return {};
}

std::string RideWatch::LookAtRest() const {
    const Control& figure = form_.figure;
    if (form_.nextButton.Visible()) {
        return "次 shown with no stepwise ride under way";
    }
    if (figure.Left() == kRestLeft && figure.Top() == kRestTop) {
        return {};
    }
    if (!last_) {
        return Figure(figure) + " before any ride";
    }
    const float end = RideEnd(*last_);
    if (figure.Left() != end || figure.Top() != PathTop(end)) {
        return Figure(figure) + " after a " + Name(*last_) +
               " ride: neither at rest nor at its end";
    }
    return {};
}
