// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "own_x_server.h"

#include <QDeadlineTimer>
#include <QStringList>

OwnXServer::OwnXServer(QSize screen) {
    // -displayfd: the server takes the first free display and writes its number to us
    // once it accepts connections.
    server_.start(
        QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
         QStringLiteral("0"), QStringLiteral("%1x%2x24").arg(screen.width()).arg(screen.height()),
         QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
    if (!server_.waitForStarted(5000)) {
        return;
    }
    const QDeadlineTimer deadline(15000);
    QByteArray said;
    while (!said.contains('\n') && !deadline.hasExpired() && server_.state() == QProcess::Running) {
        server_.waitForReadyRead(100);
        said += server_.readAllStandardOutput();
    }
    bool ok = false;
    const int number = said.trimmed().toInt(&ok);
    if (ok) {
        display_ = QStringLiteral(":%1").arg(number);
    }
}

OwnXServer::~OwnXServer() {
    End();
}

void OwnXServer::End() {
    if (server_.state() != QProcess::NotRunning) {
        server_.terminate();
        if (!server_.waitForFinished(5000)) {
            server_.kill();
            server_.waitForFinished();
        }
    }
}
