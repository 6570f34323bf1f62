#include "kept_view.h"

#include "zoom_steps.h"

#include <QFile>
#include <QSettings>
#include <QVariant>

#include <cstdio>

namespace {

// $XDG_CONFIG_HOME/org.example/escalator.conf (~/.config/... when it is not set): Qt's own
// place for a program's settings, under the desktop entry's reverse-domain name. Tests
// and scripts point XDG_CONFIG_HOME at a folder of their own.
QSettings Settings() {
    return QSettings(QStringLiteral("org.example"), QStringLiteral("escalator"));
}

const QString kZoom = QStringLiteral("view/zoom");
const QString kFullScreen = QStringLiteral("view/fullScreen");
const QString kScreen = QStringLiteral("view/screen");

}  // namespace

KeptView ReadKeptView() {
    const QSettings settings = Settings();
    KeptView kept;
    // Whatever a broken file still gives is checked value by value.
    kept.zoom = ReadZoom(settings.value(kZoom).toString());
    kept.fullScreen = settings.value(kFullScreen).toString() == QLatin1String("true");
    const QVariant screen = settings.value(kScreen);
    if (screen.typeId() == QMetaType::QString) {
        kept.screen = screen.toString();
    }
    return kept;
}

void WriteKeptView(const KeptView& view) {
    QSettings settings = Settings();
    if (settings.status() == QSettings::FormatError) {
        // Qt leaves a file it cannot read as it is: start it afresh.
        QFile::remove(settings.fileName());
        settings.clear();
    }
    if (view.zoom) {
        settings.setValue(kZoom, *view.zoom);
    }
    settings.setValue(kFullScreen, view.fullScreen);
    settings.setValue(kScreen, view.screen);
    settings.sync();
    // (A format error is what the old file had, not what was written.)
    if (settings.status() == QSettings::AccessError) {
        std::fprintf(stderr, "escalator: cannot keep the zoom in %s\n",
                     qPrintable(settings.fileName()));
    }
}

ViewAtStart ChooseViewAtStart(std::optional<double> askedZoom, bool askedFullScreen,
                              const KeptView& kept) {
    ViewAtStart view;
    view.screen = kept.screen;
    if (askedZoom || askedFullScreen) {
        view.zoom = askedZoom.value_or(1.0);
        view.fullScreen = askedFullScreen;
    } else {
        view.zoom = kept.zoom.value_or(1.0);
        view.fullScreen = kept.fullScreen;
    }
    return view;
}
