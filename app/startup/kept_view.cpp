#include "kept_view.h"

#include "regular_file.h"
#include "zoom_steps.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <cstdio>

namespace {

// $XDG_CONFIG_HOME/org.example/escalator.conf (~/.config/... when it is not set), where Qt
// keeps a program's settings, under the desktop entry's reverse-domain name. Tests and
// scripts point XDG_CONFIG_HOME at a folder of their own.
QString SettingsPath() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/org.example/escalator.conf");
}

// The file holds three short lines; whatever else a file holds past this is not ours.
constexpr qint64 kLargestRead = 64 * 1024;

const QString kSection = QStringLiteral("[view]");
const QString kZoom = QStringLiteral("zoom");
const QString kFullScreen = QStringLiteral("fullScreen");
const QString kScreen = QStringLiteral("screen");

// Said once, at whichever of the reading and the writing meets it first.
void SayNotARegularFile(const QString& path) {
    static bool said = false;
    if (!said) {
        said = true;
        std::fprintf(stderr, "escalator: %s is not a regular file, so the view is not kept\n",
                     qPrintable(path));
    }
}

// A value as it stands after "=", in double quotes when it has to be ("a, b" or " x").
QString Unquoted(QString value) {
    value = value.trimmed();
    if (value.size() < 2 || !value.startsWith(QLatin1Char('"')) ||
        !value.endsWith(QLatin1Char('"'))) {
        return value;
    }
    QString plain;
    for (qsizetype i = 1; i + 1 < value.size(); ++i) {
        if (value[i] == QLatin1Char('\\') && i + 2 < value.size()) {
            ++i;
        }
        plain += value[i];
    }
    return plain;
}

QString Quoted(const QString& value) {
    bool plain = !value.isEmpty() && value.trimmed() == value;
    for (const QChar c : value) {
        plain = plain && c.unicode() > 0x20 && c.unicode() < 0x7f &&
                !QStringLiteral("\"\\;,=#[]").contains(c);
    }
    if (plain || value.isEmpty()) {
        return value;
    }
    QString quoted = QStringLiteral("\"");
    for (const QChar c : value) {
        if (c == QLatin1Char('"') || c == QLatin1Char('\\')) {
            quoted += QLatin1Char('\\');
        }
        quoted += c.unicode() < 0x20 ? QChar(QLatin1Char(' ')) : c;
    }
    return quoted + QLatin1Char('"');
}

}  // namespace

KeptView ReadKeptView() {
    const QString path = SettingsPath();
    FileKind kind = FileKind::Missing;
    const QByteArray bytes = ReadRegularFile(path, kLargestRead, kind);
    if (kind == FileKind::Other) {
        SayNotARegularFile(path);
    }
    KeptView kept;
    // Only the program's own keys of its own section, each checked for sense.
    bool inSection = false;
    for (const QByteArray& line : bytes.split('\n')) {
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.startsWith(QLatin1Char('['))) {
            inSection = text == kSection;
            continue;
        }
        const qsizetype equals = text.indexOf(QLatin1Char('='));
        if (!inSection || equals < 0) {
            continue;
        }
        const QString key = text.left(equals).trimmed();
        const QString value = Unquoted(text.mid(equals + 1));
        if (key == kZoom) {
            kept.zoom = ReadZoom(value);
        } else if (key == kFullScreen) {
            kept.fullScreen = value == QLatin1String("true");
        } else if (key == kScreen) {
            kept.screen = value;
        }
    }
    return kept;
}

void WriteKeptView(const KeptView& view) {
    // A link into a folder of dotfiles is written through; its target must be a file too.
    const FileToReplace target = RegularFileToReplace(SettingsPath());
    if (!target.notAFile.isEmpty()) {
        SayNotARegularFile(SettingsPath());
        return;
    }
    const QString& path = target.path;
    QString text = kSection + QLatin1Char('\n');
    if (view.zoom) {
        text += kZoom + QLatin1Char('=') +
                QString::number(*view.zoom, 'g', QLocale::FloatingPointShortest) +
                QLatin1Char('\n');
    }
    text += kFullScreen + QLatin1Char('=') +
            (view.fullScreen ? QStringLiteral("true") : QStringLiteral("false")) +
            QLatin1Char('\n');
    text += kScreen + QLatin1Char('=') + Quoted(view.screen) + QLatin1Char('\n');
    // Written whole to a new file beside it, which then takes its name.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        std::fprintf(stderr, "escalator: cannot keep the zoom in %s\n", qPrintable(path));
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
