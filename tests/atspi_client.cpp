// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "atspi_client.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QProcessEnvironment>
#include <QUuid>

#include <sys/prctl.h>

#include <csignal>

namespace {

const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");

QDBusMessage Call(QDBusConnection& bus, const AtspiObject& object, const QString& interface,
                  const QString& method, const QVariantList& arguments = {}) {
    QDBusMessage call =
        QDBusMessage::createMethodCall(object.service, object.path.path(), interface, method);
    call.setArguments(arguments);
    return bus.call(call, QDBus::Block, 5000);
}

QList<AtspiObject> ObjectList(const QDBusMessage& reply) {
    QList<AtspiObject> objects;
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return objects;
    }
    const auto array = reply.arguments().first().value<QDBusArgument>();
    array.beginArray();
    while (!array.atEnd()) {
        AtspiObject object;
        array.beginStructure();
        array >> object.service >> object.path;
        array.endStructure();
        objects << object;
    }
    array.endArray();
    return objects;
}

}  // namespace

PrivateSessionBus::PrivateSessionBus() {
    if (!runtime_.isValid()) {
        return;
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
    environment.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    daemon_.setProcessEnvironment(environment);
    daemon_.setProcessChannelMode(QProcess::SeparateChannels);
    // Should this test die before its destructors run, the bus and all it started go too.
    daemon_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    daemon_.start(QStringLiteral("dbus-daemon"),
                  {QStringLiteral("--session"), QStringLiteral("--nofork"),
                   QStringLiteral("--nopidfile"), QStringLiteral("--print-address=1")});
    if (daemon_.waitForStarted(5000) && daemon_.waitForReadyRead(5000)) {
        address_ = QString::fromUtf8(daemon_.readLine()).trimmed();
    }
}

PrivateSessionBus::~PrivateSessionBus() {
    if (daemon_.state() != QProcess::NotRunning) {
        // The accessibility bus it started goes with it.
        daemon_.terminate();
        if (!daemon_.waitForFinished(5000)) {
            daemon_.kill();
            daemon_.waitForFinished(5000);
        }
    }
}

AtspiClient::AtspiClient(const QString& sessionAddress)
    : sessionName_(QUuid::createUuid().toString()),
      a11yName_(QUuid::createUuid().toString()),
      a11y_(a11yName_) {
    QDBusConnection session = QDBusConnection::connectToBus(sessionAddress, sessionName_);
    if (!session.isConnected()) {
        return;
    }
    // Asking for the address starts the accessibility bus, as a desktop session does.
    const QDBusMessage reply =
        session.call(QDBusMessage::createMethodCall(
                         QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                         QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
                     QDBus::Block, 10000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
        return;
    }
    a11y_ = QDBusConnection::connectToBus(reply.arguments().first().toString(), a11yName_);
}

AtspiClient::~AtspiClient() {
    QDBusConnection::disconnectFromBus(a11yName_);
    QDBusConnection::disconnectFromBus(sessionName_);
}

bool AtspiClient::ListenFor(const QString& event) {
    const AtspiObject registry{QStringLiteral("org.a11y.atspi.Registry"),
                               QDBusObjectPath(QStringLiteral("/org/a11y/atspi/registry"))};
    const QDBusMessage reply =
        Call(a11y_, registry, QStringLiteral("org.a11y.atspi.Registry"),
             QStringLiteral("RegisterEvent"), {event, QStringList(), QString()});
    return reply.type() == QDBusMessage::ReplyMessage;
}

QList<AtspiObject> AtspiClient::Applications() {
    const AtspiObject root{QStringLiteral("org.a11y.atspi.Registry"),
                           QDBusObjectPath(QStringLiteral("/org/a11y/atspi/accessible/root"))};
    return Children(root);
}

QList<AtspiObject> AtspiClient::Children(const AtspiObject& object) {
    return ObjectList(Call(a11y_, object, kAccessible, QStringLiteral("GetChildren")));
}

QString AtspiClient::Name(const AtspiObject& object) {
    const QDBusMessage reply =
        Call(a11y_, object, QStringLiteral("org.freedesktop.DBus.Properties"),
             QStringLiteral("Get"), {kAccessible, QStringLiteral("Name")});
    return reply.arguments().isEmpty()
               ? QString()
               : reply.arguments().first().value<QDBusVariant>().variant().toString();
}

QString AtspiClient::RoleName(const AtspiObject& object) {
    const QDBusMessage reply = Call(a11y_, object, kAccessible, QStringLiteral("GetRoleName"));
    return reply.arguments().isEmpty() ? QString() : reply.arguments().first().toString();
}

QRect AtspiClient::Extents(const AtspiObject& object) {
    const QDBusMessage reply = Call(a11y_, object, QStringLiteral("org.a11y.atspi.Component"),
                                    QStringLiteral("GetExtents"), {0u});  // screen coordinates
    if (reply.arguments().isEmpty()) {
        return QRect();
    }
    const auto box = reply.arguments().first().value<QDBusArgument>();
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    box.beginStructure();
    box >> x >> y >> width >> height;
    box.endStructure();
    return QRect(x, y, width, height);
}
