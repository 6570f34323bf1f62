// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "command_line.h"

#include "command_line_texts.h"
#include "qt_translation.h"
#include "zoom_steps.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdio>
#include <iterator>

namespace {

// The options QGuiApplication, its xcb platform and QApplication take for themselves (Qt 6).
// The parser must know them, so that they and their values are not taken for mistakes;
// they stay out of our help, which names a few.
const char* const kQtOptionsWithValue[] = {
    "platform",
    "platformpluginpath",
    "platformtheme",
    "plugin",
    "qwindowgeometry",
    "geometry",
    "qwindowicon",
    "icon",
    "qwindowtitle",
    "title",
    "session",
    "display",
    "name",
    "visual",
    "style",
    "stylesheet",
    "qmljsdebugger",
};
const char* const kQtSwitches[] = {
    "reverse", "testability", "nograb", "dograb", "sync", "widgetcount",
};

void AddQtOptions(QCommandLineParser& parser) {
    for (const char* name : kQtOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kQtSwitches) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

void Print(std::FILE* stream, const QString& text) {
    std::fputs(text.toLocal8Bit().constData(), stream);
    std::fflush(stream);
}

// The nearest end of the keys' steps for a zoom outside them, or nothing for one within.
std::optional<double> WithinAskedZooms(double zoom) {
    const double smallest = kZoomSteps[0];
    const double largest = kZoomSteps[std::size(kZoomSteps) - 1];
    if (zoom < smallest) {
        return smallest;
    }
    if (zoom > largest) {
        return largest;
    }
    return std::nullopt;
}

CommandLineRequest EndWith(int status) {
    CommandLineRequest request;
    request.showWindow = false;
    request.exitStatus = status;
    return request;
}

// The program's own options, added to `parser`.
struct OwnOptions {
    QCommandLineOption help, version, scale, fullScreen;
};

OwnOptions AddOwnOptions(QCommandLineParser& parser, const CommandLineTexts& texts) {
    OwnOptions options{
        QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, texts.help),
        QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")}, texts.version),
        QCommandLineOption(QStringLiteral("scale"), texts.scale, QStringLiteral("Z")),
        QCommandLineOption(QStringLiteral("fullscreen"), texts.fullScreen),
    };
    parser.addOption(options.help);
    parser.addOption(options.version);
    parser.addOption(options.scale);
    parser.addOption(options.fullScreen);
    return options;
}

}  // namespace

CommandLineRequest ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform xcb); ours take one or two dashes.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const CommandLineTexts& texts =
        JapaneseLocale() ? JapaneseCommandLineTexts() : EnglishCommandLineTexts();
    parser.setApplicationDescription(texts.description);
    const OwnOptions own = AddOwnOptions(parser, texts);
    AddQtOptions(parser);

    const QString program = QStringLiteral("escalator");
    // Without an application object the parser cannot know the program's name.
    QString usage = parser.helpText().replace(QLatin1String("<executable_name>"), program);
    // The parser's own words, which Qt's translation would give only to an application.
    usage.replace(QStringLiteral("Usage: "), texts.usage + QLatin1Char(' '))
        .replace(QStringLiteral(" [options]"), QLatin1Char(' ') + texts.options)
        .replace(QStringLiteral("\nOptions:\n"),
                 QLatin1Char('\n') + texts.optionsHeading + QLatin1Char('\n'));
    if (!parser.parse(arguments)) {
        Print(stderr,
              program + QStringLiteral(": ") + parser.errorText() + QLatin1Char('\n') + usage);
        return EndWith(2);
    }
    if (!parser.positionalArguments().isEmpty()) {
        Print(stderr, program + QStringLiteral(": unexpected argument '") +
                          parser.positionalArguments().constFirst() + QStringLiteral("'\n") +
                          usage);
        return EndWith(2);
    }
    // Named first, so that a mistake shows whatever else was asked.
    CommandLineRequest request;
    request.fullScreen = parser.isSet(own.fullScreen);
    if (parser.isSet(own.scale)) {
        const QString value = parser.value(own.scale);
        request.zoom = ReadZoom(value);
        if (!request.zoom) {
            Print(stderr, program + QStringLiteral(": --scale '") + value +
                              QStringLiteral("' is not a zoom (a number above 0); left out\n"));
        } else if (const std::optional<double> kept = WithinAskedZooms(*request.zoom)) {
            // The zooms the help names, the keys' first and last steps.
            Print(stderr, program + QStringLiteral(": --scale ") + value +
                              QStringLiteral(" is outside 0.5 to 3; ") + QString::number(*kept) +
                              QStringLiteral(" is used\n"));
            request.zoom = kept;
        }
    }
    if (parser.isSet(own.help)) {
        Print(stdout, usage);
        return EndWith(0);
    }
    if (parser.isSet(own.version)) {
        Print(stdout,
              program + QLatin1Char(' ') + QStringLiteral(ESCALATOR_VERSION) + QLatin1Char('\n'));
        return EndWith(0);
    }
    return request;
}

CommandLineRequest ReadCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return ReadCommandLine(arguments);
}

std::string QtDisplayOption(int argc, char* argv[]) {
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "-display" || argument == "--display") {
            return argv[i + 1];
        }
    }
    return {};
}

std::string QtPlatformOption(int argc, char* argv[]) {
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "-platform" || argument == "--platform") {
            return argv[i + 1];
        }
    }
    return qEnvironmentVariable("QT_QPA_PLATFORM").toStdString();
}
