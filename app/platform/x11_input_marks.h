// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAbstractNativeEventFilter>

#include <cstdint>
#include <deque>
#include <map>

class QObject;
struct xcb_connection_t;

// Which kind of press an X input event was: the same kinds a widget sees.
enum class PressKind { Mouse, Key };

// The X side of the input gate. The server puts a time on every press when it happens,
// and serves a client's requests and input in one order: a change of a property on a
// window of our own, asked for at the moment a control becomes usable, comes back as an
// event behind every press made before that moment. Each press that arrives while such
// a mark is on its way is noted against the controls that are waiting for it, so that
// when Qt dispatches it later it can be told from a press made afterwards, even in the
// same millisecond. One round trip per mark: once a control counts as usable, the server
// has placed its mark, so a press made from then on comes behind it.
class X11InputMarks final : public QAbstractNativeEventFilter {
  public:
    X11InputMarks();  // inactive unless the application runs on an X server
    ~X11InputMarks() override;
    X11InputMarks(const X11InputMarks&) = delete;
    X11InputMarks& operator=(const X11InputMarks&) = delete;

    bool Active() const { return connection_ != nullptr; }

    // `control` has just become usable: every press the server has handled until now is
    // one it must not take.
    void Mark(const QObject* control);

    // True, once, when a press of that kind and server time was made before `control`
    // last became usable.
    bool TakeStale(const QObject* control, PressKind kind, std::uint32_t time);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

  private:
    struct Press {
        PressKind kind;
        std::uint32_t time;
    };
    void NoteStale(PressKind kind, std::uint32_t time);

    xcb_connection_t* connection_ = nullptr;
    std::uint32_t markWindow_ = 0;
    std::uint8_t xinputOpcode_ = 0;        // 0 without XInput 2
    std::deque<const QObject*> onTheWay_;  // marks asked for and not yet back, in order
    std::map<const QObject*, std::deque<Press>> stale_;
};
