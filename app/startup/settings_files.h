// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLoggingCategory>
#include <QSettings>
#include <QString>
#include <QStringList>

#include <memory>

// Which files were read and what each gave, when QT_LOGGING_RULES turns it on
// ("escalator.settings.info=true"); off by default.
Q_DECLARE_LOGGING_CATEGORY(lcSettings)

// Where the program's settings are read, the user's file first: under $XDG_CONFIG_HOME
// (~/.config), then under each folder of $XDG_CONFIG_DIRS (/etc/xdg when it is not set),
// where a school's IT may preset for every account. Each is org.example/escalator.conf.
QStringList SettingsFiles();

// What a settings file turned out to be when it was opened.
enum class SettingsFileState {
    Missing,     // nothing there: nothing to say
    Read,        // read by QSettings
    NotAFile,    // a device, a FIFO, a socket or a folder: never opened
    TooLarge,    // over kLargestSettingsFile: not read
    Unreadable,  // a file that cannot be opened for reading
    NotUnderstood,
};

// A settings file holds a few short lines; one much larger is none of ours.
constexpr qint64 kLargestSettingsFile = 64 * 1024;

// The file at `path`, opened with QSettings (INI format) only once it is known to be a
// regular file (a symbolic link to one is followed) of at most kLargestSettingsFile, and
// read whole; nothing for anything else, which says so in one line, once per path.
std::unique_ptr<QSettings> OpenSettingsFile(const QString& path, SettingsFileState& state);
