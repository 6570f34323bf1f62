#include "monkey_ride_watch.h"

#include "form1.h"

#include <QString>

namespace {

const char* Name(RideKind kind) {
    return kind == RideKind::Continuous ? "continuous" : "stepwise";
}

std::string Figure(const Control& hito) {
    return QString("figure at Left %1, Top %2").arg(hito.Left()).arg(hito.Top()).toStdString();
}

}  // namespace

std::string RideWatch::Look() {
    const bool start = form_.Cmdスタート.Enabled();
    const bool stepStart = form_.Cmd順次.Enabled();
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
    const Control& hito = form_.hito;
    const bool nextShown = form_.Cmd次.Visible();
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
    if (kind == RideKind::Stepwise && !form_.Cmd次.Enabled()) {
        return "次 disabled while the stepwise ride waits for it";
    }
    if (hito.Left() == kRestLeft && hito.Top() == kRestTop) {
        return "start buttons disabled with the figure at rest";
    }
    if (!IsRideStop(kind, hito.Left()) || hito.Top() != PathTop(hito.Left())) {
        return Figure(hito) + ": not a stop of the " + Name(kind) + " ride";
    }
    if (hito.Left() < lastLeft_) {
        return Figure(hito) + ": moved back from Left " + std::to_string(lastLeft_);
    }
    lastLeft_ = hito.Left();
    return {};
}

std::string RideWatch::LookAtRest() const {
    const Control& hito = form_.hito;
    if (form_.Cmd次.Visible()) {
        return "次 shown with no stepwise ride under way";
    }
    if (hito.Left() == kRestLeft && hito.Top() == kRestTop) {
        return {};
    }
    if (!last_) {
        return Figure(hito) + " before any ride";
    }
    const float end = RideEnd(*last_);
    if (hito.Left() != end || hito.Top() != PathTop(end)) {
        return Figure(hito) + " after a " + Name(*last_) + " ride: neither at rest nor at its end";
    }
    return {};
}
