// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "x11_input_marks.h"

#include <QCoreApplication>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstring>

namespace {

// Presses noted for one control: far more than a learner can make within one frame.
constexpr std::size_t kMostNoted = 64;

// XInput 2 event types (XI2.h) that Qt turns into presses.
constexpr std::uint16_t kXiKeyPress = 2;
constexpr std::uint16_t kXiButtonPress = 4;
constexpr std::uint16_t kXiTouchBegin = 18;

template <typename T>
T Field(const void* event, std::size_t offset) {
    T value{};
    std::memcpy(&value, static_cast<const char*>(event) + offset, sizeof value);
    return value;
}

}  // namespace

X11InputMarks::X11InputMarks() {
    auto* x11 = qGuiApp != nullptr ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>()
                                   : nullptr;
    if (x11 == nullptr || x11->connection() == nullptr) {
        return;
    }
    connection_ = x11->connection();
    // Once at start: the number XInput 2 events carry, as Qt reads the pointer through it.
    static const char kXInput[] = "XInputExtension";
    xcb_query_extension_reply_t* xinput = xcb_query_extension_reply(
        connection_,
        xcb_query_extension(connection_, static_cast<std::uint16_t>(std::strlen(kXInput)), kXInput),
        nullptr);
    if (xinput != nullptr) {
        xinputOpcode_ = xinput->present ? xinput->major_opcode : 0;
        std::free(xinput);
    }
    // An input-only window nobody sees, whose property changes come back to us.
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
    markWindow_ = xcb_generate_id(connection_);
    const std::uint32_t mask = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, markWindow_, screen->root, -1, -1, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection_);
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11InputMarks::~X11InputMarks() {
    if (connection_ != nullptr) {
        xcb_destroy_window(connection_, markWindow_);
        xcb_flush(connection_);
    }
}

void X11InputMarks::Mark(const QObject* control) {
    if (connection_ == nullptr) {
        return;
    }
    // Appending nothing still makes the server report a change.
    xcb_change_property(connection_, XCB_PROP_MODE_APPEND, markWindow_, XCB_ATOM_WM_NAME,
                        XCB_ATOM_STRING, 8, 0, nullptr);
    // One round trip: once the control counts as usable, the server has placed the mark,
    // so a press made from then on comes behind it, however soon.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
    onTheWay_.push_back(control);
}

bool X11InputMarks::TakeStale(const QObject* control, PressKind kind, std::uint32_t time) {
    // Presses come to the controls in the order of their times: one noted earlier than
    // this has been dispatched already, wherever it went. Differences, as the time wraps.
    for (auto& [noted, presses] : stale_) {
        while (!presses.empty() && static_cast<std::int32_t>(presses.front().time - time) < 0) {
            presses.pop_front();
        }
    }
    const auto noted = stale_.find(control);
    if (noted == stale_.end()) {
        return false;
    }
    std::deque<Press>& presses = noted->second;
    const auto sameTime = [&](const Press& p) { return p.time == time; };
    const bool stale = std::any_of(presses.begin(), presses.end(),
                                   [&](const Press& p) { return sameTime(p) && p.kind == kind; });
    if (stale) {
        // The server may report one press twice, from the device and from the pointer
        // that stands for all devices: once taken, it is gone.
        presses.erase(std::remove_if(presses.begin(), presses.end(), sameTime), presses.end());
    }
    return stale;
}

void X11InputMarks::NoteStale(PressKind kind, std::uint32_t time) {
    for (const QObject* control : onTheWay_) {
        std::deque<Press>& presses = stale_[control];
        if (presses.size() == kMostNoted) {
            presses.pop_front();
        }
        presses.push_back(Press{kind, time});
    }
}

bool X11InputMarks::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
    if (onTheWay_.empty() || eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    switch (event->response_type & 0x7f) {
        case XCB_KEY_PRESS:
            NoteStale(PressKind::Key, static_cast<const xcb_key_press_event_t*>(message)->time);
            break;
        case XCB_BUTTON_PRESS:
            NoteStale(PressKind::Mouse,
                      static_cast<const xcb_button_press_event_t*>(message)->time);
            break;
        case XCB_GE_GENERIC: {
            const auto* generic = static_cast<const xcb_ge_generic_event_t*>(message);
            if (xinputOpcode_ == 0 || generic->extension != xinputOpcode_) {
                break;
            }
            // An XInput 2 device event: its type, device and time follow the common header.
            const auto type = Field<std::uint16_t>(message, 8);
            const auto time = Field<std::uint32_t>(message, 12);
            if (type == kXiKeyPress) {
                NoteStale(PressKind::Key, time);
            } else if (type == kXiButtonPress || type == kXiTouchBegin) {
                NoteStale(PressKind::Mouse, time);
            }
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto* change = static_cast<const xcb_property_notify_event_t*>(message);
            if (change->window == markWindow_) {
                onTheWay_.pop_front();  // marks come back in the order they were asked for
                return true;
            }
            break;
        }
        default:
            break;
    }
    return false;
}
