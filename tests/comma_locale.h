// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>

#include <QFile>

#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>

// Makes the process run in a locale whose decimal point is a comma (German), as Qt's
// setlocale(LC_ALL, "") makes it on a German desktop. An installed one is taken if there
// is one; otherwise one is compiled with glibc's localedef (Debian's package locales) into
// a folder of the test's own, which LOCPATH points at. Returns the locale's name, or
// empty when neither works. `compiled` keeps that folder for as long as it is needed.
inline QByteArray UseCommaLocale(std::unique_ptr<QTemporaryDir>& compiled) {
    const auto commaPoint = [] {
        char text[8];
        std::snprintf(text, sizeof text, "%.1f", 0.5);
        return std::strcmp(text, "0,5") == 0;
    };
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "tr_TR.UTF-8"}) {
        if (std::setlocale(LC_ALL, name) != nullptr && commaPoint()) {
            return name;
        }
    }
    const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
    if (localedef.isEmpty()) {
        return {};
    }
    compiled = std::make_unique<QTemporaryDir>();
    const QString target = QDir(compiled->path()).filePath(QStringLiteral("de_DE.UTF-8"));
    QProcess define;
    define.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    define.start(localedef, {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                             QStringLiteral("UTF-8"), target});
    // localedef ends with 1 for mere warnings, and still writes the locale.
    if (!define.waitForFinished(60000) || define.exitStatus() != QProcess::NormalExit) {
        return {};
    }
    qputenv("LOCPATH", QFile::encodeName(compiled->path()));
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr && commaPoint()) {
        return "de_DE.UTF-8";
    }
    return {};
}
