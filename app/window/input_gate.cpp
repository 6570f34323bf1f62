// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "input_gate.h"

#include <QCoreApplication>
#include <QEvent>
#include <QInputEvent>
#include <QLoggingCategory>
#include <QPointer>
#include <QWidget>

// Each press let go because it was made before its control could take it, when
// QT_LOGGING_RULES turns it on ("escalator.input.info=true"): why a click did nothing.
Q_LOGGING_CATEGORY(lcInput, "escalator.input", QtWarningMsg)

namespace {

// Posted behind whatever was posted before a control became usable.
class UsableMark final : public QEvent {
  public:
    static Type Kind() {
        static const Type kind = static_cast<Type>(registerEventType());
        return kind;
    }
    explicit UsableMark(QWidget& control) : QEvent(Kind()), control_(&control) {}
    QPointer<QWidget> control_;
};

}  // namespace

InputGate::InputGate() {
    // On the application: it sees a state change of a control before the control's own
    // filters do, and a press before anything else.
    QCoreApplication::instance()->installEventFilter(this);
}

void InputGate::Guard(QWidget& control) {
    postedMarks_.emplace(&control, 0);
}

bool InputGate::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::KeyPress:
            if (postedMarks_.count(watched) != 0 && Stale(watched, event)) {
                qCInfo(lcInput) << "let go:" << event->type() << "on" << watched->objectName()
                                << (event->spontaneous() ? "pressed before it was usable"
                                                         : "posted before it was usable");
                return true;
            }
            return false;
        case QEvent::EnabledChange:
        case QEvent::Show:
            if (postedMarks_.count(watched) != 0) {
                auto* control = static_cast<QWidget*>(watched);
                if (control->isEnabled() && control->isVisible()) {
                    BecameUsable(*control);
                }
            }
            return false;
        default:
            return false;
    }
}

void InputGate::BecameUsable(QWidget& control) {
    x11_.Mark(&control);
    ++postedMarks_[&control];
    QCoreApplication::postEvent(this, new UsableMark(control));
}

void InputGate::customEvent(QEvent* event) {
    if (event->type() == UsableMark::Kind()) {
        const QPointer<QWidget>& control = static_cast<UsableMark*>(event)->control_;
        if (control != nullptr) {
            --postedMarks_[control.data()];
        }
    }
}

bool InputGate::Stale(QObject* control, QEvent* event) {
    if (!event->spontaneous()) {
        // Posted within the program: stale while a marker posted later is still queued.
        return postedMarks_[control] > 0;
    }
    const PressKind kind = event->type() == QEvent::KeyPress ? PressKind::Key : PressKind::Mouse;
    // Qt passes on the X server's time of the press.
    const auto time = static_cast<std::uint32_t>(static_cast<QInputEvent*>(event)->timestamp());
    return x11_.TakeStale(control, kind, time);
}
