// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusConnection>
#include <QDBusObjectPath>
#include <QList>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// One object on the accessibility bus: its owner's bus name and its path.
struct AtspiObject {
    QString service;
    QDBusObjectPath path;
};

// A private session bus (dbus-daemon) with its own runtime folder, so the accessibility
// bus it starts on demand is this test's alone; ended with this object.
class PrivateSessionBus {
  public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    bool Started() const { return !address_.isEmpty(); }
    const QString& Address() const { return address_; }
    QString RuntimeDir() const { return runtime_.path(); }

  private:
    QTemporaryDir runtime_;
    QProcess daemon_;
    QString address_;
};

// Reads the accessibility tree the way a screen reader does: over the accessibility bus
// that the session bus hands out (org.a11y.Bus), from the registry down.
class AtspiClient {
  public:
    explicit AtspiClient(const QString& sessionAddress);
    ~AtspiClient();

    bool Connected() const { return a11y_.isConnected(); }
    QDBusConnection& Bus() { return a11y_; }

    // Asks the registry to have applications send this event, e.g.
    // "object:property-change:accessible-name".
    bool ListenFor(const QString& event);

    QList<AtspiObject> Applications();
    QList<AtspiObject> Children(const AtspiObject& object);
    QString Name(const AtspiObject& object);
    QString RoleName(const AtspiObject& object);
    QRect Extents(const AtspiObject& object);  // on the screen

  private:
    QString sessionName_;
    QString a11yName_;
    QDBusConnection a11y_;
};
