// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "kept_view.h"

#include "settings_files.h"
#include "zoom_steps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

#include <cstdio>

namespace {

const QString kZoom = QStringLiteral("view/zoom");
const QString kFullScreen = QStringLiteral("view/fullScreen");
const QString kScreen = QStringLiteral("view/screen");
const QString kKeep = QStringLiteral("view/keep");

// A value the file holds as one plain text; a list ("1, 2") or nothing is none.
std::optional<QString> TextAt(const QSettings& settings, const QString& key) {
    const QVariant value = settings.value(key);
    if (value.typeId() != QMetaType::QString) {
        return std::nullopt;
    }
    return value.toString();
}

std::optional<bool> TruthAt(const QSettings& settings, const QString& key) {
    const std::optional<QString> text = TextAt(settings, key);
    if (text == QLatin1String("true")) {
        return true;
    }
    if (text == QLatin1String("false")) {
        return false;
    }
    return std::nullopt;
}

// What a list of settings files says: each key from the first file whose value for it
// makes sense, so the user's file wins over a school's; keep=false in any file holds.
struct FilesSay {
    std::optional<double> zoom;
    std::optional<bool> fullScreen;
    std::optional<QString> screen;
    bool keep = true;
};

FilesSay ReadFiles(const QStringList& files) {
    FilesSay say;
    for (const QString& path : files) {
        SettingsFileState state = SettingsFileState::Missing;
        const std::unique_ptr<QSettings> settings = OpenSettingsFile(path, state);
        if (!settings) {
            continue;
        }
        if (!say.zoom) {
            say.zoom = ReadZoom(TextAt(*settings, kZoom).value_or(QString()));
        }
        if (!say.fullScreen) {
            say.fullScreen = TruthAt(*settings, kFullScreen);
        }
        if (!say.screen) {
            say.screen = TextAt(*settings, kScreen);
        }
        if (TruthAt(*settings, kKeep) == false) {
            say.keep = false;
        }
        qCInfo(lcSettings).nospace()
            << path << ": zoom " << settings->value(kZoom) << ", fullScreen "
            << settings->value(kFullScreen) << ", screen " << settings->value(kScreen) << ", keep "
            << settings->value(kKeep);
    }
    return say;
}

// The path to write: a symbolic link into a folder of dotfiles is written through.
QString PathToWrite(const QString& path) {
    const QFileInfo link(path);
    if (!link.isSymLink()) {
        return path;
    }
    const QString target = link.canonicalFilePath();  // empty while it leads nowhere
    return target.isEmpty() ? link.symLinkTarget() : target;
}

// `value` in the user's file, unless it is what the school presets: left out, a later
// preset reaches every account that did not choose otherwise.
void SetUnlessPreset(QSettings& settings, const QString& key, const QString& value,
                     const std::optional<QString>& preset) {
    if (preset == value) {
        settings.remove(key);
    } else {
        settings.setValue(key, value);
    }
}

QString ZoomText(double zoom) {
    return QString::number(zoom, 'g', QLocale::FloatingPointShortest);
}

QString TruthText(bool truth) {
    return truth ? QStringLiteral("true") : QStringLiteral("false");
}

}  // namespace

KeptView ReadKeptView() {
    const FilesSay say = ReadFiles(SettingsFiles());
    KeptView kept;
    kept.zoom = say.zoom;
    kept.fullScreen = say.fullScreen.value_or(false);
    kept.screen = say.screen.value_or(QString());
    return kept;
}

void WriteKeptView(const KeptView& view) {
    const QStringList files = SettingsFiles();
    if (!ReadFiles(files).keep) {
        qCInfo(lcSettings) << "keep=false: the view is not written";
        return;
    }
    // Looked at as it was read (a link followed), so each file says what it is only once.
    SettingsFileState state = SettingsFileState::Missing;
    OpenSettingsFile(files.constFirst(), state);
    if (state == SettingsFileState::NotAFile) {
        return;  // left as it is
    }
    const QString path = PathToWrite(files.constFirst());
    if (state == SettingsFileState::TooLarge || state == SettingsFileState::NotUnderstood) {
        // Nothing of it was read, so nothing of it is kept: the file is made afresh.
        QFile::remove(path);
    }
    const FilesSay preset = ReadFiles(files.mid(1));
    QDir().mkpath(QFileInfo(path).absolutePath());
    // QSettings writes the whole file to a new one beside it, which then takes its name.
    QSettings settings(path, QSettings::IniFormat);
    if (view.zoom) {
        SetUnlessPreset(settings, kZoom, ZoomText(*view.zoom),
                        preset.zoom ? std::optional(ZoomText(*preset.zoom)) : std::nullopt);
    } else {
        settings.remove(kZoom);
    }
    SetUnlessPreset(
        settings, kFullScreen, TruthText(view.fullScreen),
        preset.fullScreen ? std::optional(TruthText(*preset.fullScreen)) : std::nullopt);
    SetUnlessPreset(settings, kScreen, view.screen, preset.screen);
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        std::fprintf(stderr, "escalator: cannot keep the zoom in %s\n", qPrintable(path));
    } else {
        qCInfo(lcSettings) << "kept in" << path;
    }
}

ViewAtStart ChooseViewAtStart(std::optional<double> askedZoom, bool askedFullScreen,
                              const KeptView& kept) {
    ViewAtStart view;
    view.screen = kept.screen;
    // --scale asks for a window at that zoom; --fullscreen for full screen, out of which
    // the window comes back at the zoom kept.
    view.zoom = askedZoom.value_or(kept.zoom.value_or(1.0));
    view.fullScreen = askedFullScreen || (!askedZoom && kept.fullScreen);
    return view;
}

KeptView ViewToKeep(const KeptView& kept, std::optional<double> keysZoom,
                    std::optional<bool> keysFullScreen, const QString& screen) {
    KeptView view = kept;
    view.zoom = keysZoom ? keysZoom : kept.zoom.value_or(1.0);
    if (keysFullScreen) {
        view.fullScreen = *keysFullScreen;
    }
    view.screen = screen;
    return view;
}
