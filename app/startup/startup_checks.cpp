// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "startup_checks.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtGlobal>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {

struct HeldMessage {
    QtMsgType type;
    QString text;
    QByteArray file, function, category;  // of its context, which points into Qt's memory
    int line;
};

const char* OrNull(const QByteArray& text) {
    return text.isNull() ? nullptr : text.constData();
}

QByteArray ToByteArray(const char* text) {
    return text == nullptr ? QByteArray() : QByteArray(text);
}

QtMessageHandler usualHandler = nullptr;
std::string xDisplay;  // the X display Qt is asked for: -display's, else DISPLAY's
std::vector<HeldMessage>* held = nullptr;
std::string platformName;  // the platform asked for (-platform, else QT_QPA_PLATFORM), or empty

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// The text between the first pair of double quotes after `after`, or empty.
std::string TextInQuotesAfter(const std::string& text, const char* after) {
    const std::size_t at = text.find(after);
    if (at == std::string::npos) {
        return {};
    }
    const std::size_t open = text.find('"', at);
    const std::size_t close = open == std::string::npos ? open : text.find('"', open + 1);
    return close == std::string::npos ? std::string() : text.substr(open + 1, close - open - 1);
}

void HoldBack(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    // Any fatal message while the window system starts is its failure (eglfs's "could
    // not open the display" too): Qt would abort next.
    if (type == QtFatalMsg) {
        std::vector<std::string> said;
        for (const HeldMessage& m : *held) {
            said.push_back(m.text.toStdString());
        }
        if (!text.contains(QLatin1String("platform plugin")) && !platformName.empty()) {
            said.push_back("Could not load the Qt platform plugin \"" + platformName + "\"");
        }
        said.push_back(text.toStdString());
        const std::string line =
            WindowSystemFailure(said, xDisplay.empty() ? std::getenv("DISPLAY") : xDisplay.c_str(),
                                std::getenv("WAYLAND_DISPLAY"));
        std::fprintf(stderr, "%s\n", line.c_str());
        std::fflush(stderr);
        std::_Exit(2);  // inside Qt's start-up: nothing of ours is left to tidy up
    }
    held->push_back(HeldMessage{type, text, ToByteArray(context.file),
                                ToByteArray(context.function), ToByteArray(context.category),
                                context.line});
}

}  // namespace

const char* const kNoJapaneseFace =
    "escalator: no font with Japanese characters is installed, so every caption would show as "
    "empty boxes: install the package fonts-ipafont-gothic (Debian, Ubuntu) and start the "
    "lesson again";

void WatchWindowSystemStart(const std::string& display, const std::string& platform) {
    xDisplay = display;
    platformName = platform;
    held = new std::vector<HeldMessage>;
    usualHandler = qInstallMessageHandler(HoldBack);
}

bool WindowSystemHasScreen() {
    if (QGuiApplication::primaryScreen() != nullptr) {
        return true;
    }
    std::fprintf(stderr,
                 "escalator: cannot show the lesson window: the window system \"%s\" has no "
                 "screen: unset QT_QPA_PLATFORM, or set it to the desktop's (xcb for X11, "
                 "wayland)\n",
                 qPrintable(QGuiApplication::platformName()));
    // What Qt said on the way is left unsaid: the line says it all.
    qInstallMessageHandler(usualHandler);
    delete std::exchange(held, nullptr);
    return false;
}

std::string BadScaleFactor() {
    const QString text = qEnvironmentVariable("QT_SCALE_FACTOR");
    bool ok = false;
    const double factor = text.toDouble(&ok);
    // Qt ignores what is no number, and takes any number, 0 and below too, which breaks
    // its painting.
    if (!ok || (factor > 0 && std::isfinite(factor))) {
        return {};
    }
    return "escalator: QT_SCALE_FACTOR is \"" + text.toStdString() +
           "\", which is no size: unset it, or set it to a number above 0 (2 shows "
           "everything twice as big)";
}

void WindowSystemStarted() {
    qInstallMessageHandler(usualHandler);
    std::vector<HeldMessage>* messages = std::exchange(held, nullptr);
    for (const HeldMessage& m : *messages) {
        // Passed on with its category as it was, through whatever handler was there.
        const QMessageLogContext context(OrNull(m.file), m.line, OrNull(m.function),
                                         OrNull(m.category));
        if (usualHandler != nullptr) {
            usualHandler(m.type, context, m.text);
        } else {
            std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(m.type, context, m.text)));
        }
    }
    delete messages;
}

std::string WindowSystemFailure(const std::vector<std::string>& qtSaid, const char* display,
                                const char* waylandDisplay) {
    const std::string x = display != nullptr ? display : "";
    const std::string wayland = waylandDisplay != nullptr ? waylandDisplay : "";
    std::string notFound;
    std::string notLoaded;
    bool noX = false;
    bool noCompositor = false;
    for (const std::string& said : qtSaid) {
        noX = noX || Contains(said, "could not connect to display");
        noCompositor = noCompositor || Contains(said, "Failed to create wl_display");
        if (notFound.empty()) {
            notFound = TextInQuotesAfter(said, "Could not find the Qt platform plugin");
        }
        if (notLoaded.empty()) {
            notLoaded = TextInQuotesAfter(said, "Could not load the Qt platform plugin");
        }
    }
    const std::string start = "escalator: cannot show the lesson window: ";
    if (noX && noCompositor) {
        // Both offered, X11 tried first and Wayland after it (window_system_choice).
        return start + "neither the X server at \"" + x + "\" (DISPLAY) nor the Wayland " +
               "compositor at \"" + wayland + "\" (WAYLAND_DISPLAY) answers: log in to the " +
               "desktop again and start the lesson there";
    }
    if (noX && x.find(':') == std::string::npos) {
        return start + "DISPLAY is set to \"" + x +
               "\", which names no display: set it to the desktop's display (usually :0), or "
               "start the lesson from the desktop";
    }
    if (noX) {
        return start + "no X server answers at the display \"" + x +
               "\" that DISPLAY names: start the lesson from the desktop, or set DISPLAY to "
               "the desktop's display (usually :0)";
    }
    if (noCompositor) {
        return start + "no Wayland compositor answers at \"" + wayland +
               "\" (WAYLAND_DISPLAY): log in to the desktop again, or set QT_QPA_PLATFORM=xcb "
               "to use X11";
    }
    if (notFound.rfind("wayland", 0) == 0) {
        return start + "the Wayland support of Qt is not installed: install the package " +
               "qt6-wayland (Debian, Ubuntu), or set QT_QPA_PLATFORM=xcb to use X11";
    }
    if (!notFound.empty()) {
        return start + "there is no window system called \"" + notFound +
               "\" (QT_QPA_PLATFORM): unset QT_QPA_PLATFORM, or set it to xcb (X11) or wayland";
    }
    if (!notLoaded.empty()) {
        return start + "the window system \"" + notLoaded +
               "\" could not be started: unset QT_QPA_PLATFORM, or set it to the desktop's "
               "(xcb for X11, wayland)";
    }
    return start + "no window system could be started: log in to a desktop and start it there";
}

bool JapaneseFaceInstalled() {
    if (!QFontDatabase::families(QFontDatabase::Japanese).isEmpty()) {
        return true;
    }
    if (QFontDatabase::families().isEmpty()) {
        // Not a missing package: a window system with no fonts at all (Qt's "minimal")
        // shows no window either, and a message window there would wait for ever.
        std::fprintf(stderr,
                     "escalator: cannot show the lesson window: the window system \"%s\" has "
                     "no fonts and shows no window: unset QT_QPA_PLATFORM, or set it to the "
                     "desktop's (xcb for X11, wayland)\n",
                     qPrintable(QGuiApplication::platformName()));
        return false;
    }
    std::fprintf(stderr, "%s\n", kNoJapaneseFace);
    // In plain ASCII: with no Japanese face, Japanese words here would be empty boxes too.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Escalator"),
                    QStringLiteral("No font with Japanese characters is installed, so the lesson "
                                   "cannot be read.\n\nInstall the package "
                                   "fonts-ipafont-gothic and start the lesson again."),
                    QMessageBox::Ok);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        // Nobody can see it there: shown and closed, so a run without a screen ends.
        QTimer::singleShot(0, &box, &QMessageBox::accept);
    }
    box.exec();
    return false;
}
