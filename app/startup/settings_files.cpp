// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "settings_files.h"

#include "regular_file.h"

#include <QFileInfo>
#include <QLoggingCategory>
#include <QSet>
#include <QStandardPaths>

#include <cstdio>

Q_LOGGING_CATEGORY(lcSettings, "escalator.settings", QtWarningMsg)

namespace {

const QString kFileName = QStringLiteral("/org.example/escalator.conf");

// One line for each file that cannot be used, at whichever reading or writing meets it
// first: a start reads each file twice (the view, then whether to keep it).
void SayOnce(const QString& path, const char* why) {
    static QSet<QString> said;
    if (!said.contains(path)) {
        said.insert(path);
        std::fprintf(stderr, "escalator: %s %s\n", qPrintable(path), why);
    }
}

}  // namespace

QStringList SettingsFiles() {
    // Qt's generic configuration folders are $XDG_CONFIG_HOME and then $XDG_CONFIG_DIRS.
    QStringList files;
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        files << folder + kFileName;
    }
    return files;
}

std::unique_ptr<QSettings> OpenSettingsFile(const QString& path, SettingsFileState& state) {
    // QSettings opens and reads a file as soon as it is made: a FIFO would wait for a
    // writer, a device could be read forever. So the file is looked at first.
    switch (KindOfFile(path)) {
        case FileKind::Missing:
            state = SettingsFileState::Missing;
            return nullptr;
        case FileKind::Other:
            state = SettingsFileState::NotAFile;
            SayOnce(path, "is not a regular file, so it is not used");
            return nullptr;
        case FileKind::Regular:
            break;
    }
    if (QFileInfo(path).size() > kLargestSettingsFile) {
        state = SettingsFileState::TooLarge;
        SayOnce(path, "is larger than 64 KiB, so it is not read");
        return nullptr;
    }
    auto settings = std::make_unique<QSettings>(path, QSettings::IniFormat);
    settings->allKeys();  // QSettings parses a section when it is first asked for a key
    switch (settings->status()) {
        case QSettings::NoError:
            state = SettingsFileState::Read;
            qCInfo(lcSettings) << "read" << path;
            return settings;
        case QSettings::AccessError:
            state = SettingsFileState::Unreadable;
            SayOnce(path, "cannot be read, so it is not used");
            return nullptr;
        case QSettings::FormatError:
            break;
    }
    state = SettingsFileState::NotUnderstood;
    SayOnce(path,
            "is not understood as a settings file (a comment is a line starting with ';'), so it "
            "is not used");
    return nullptr;
}
