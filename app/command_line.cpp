#include "command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

#include <cstdio>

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

CommandLineRequest EndWith(int status) {
    return CommandLineRequest{false, status};
}

}  // namespace

CommandLineRequest ReadCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    // Qt's options are single-dash words (-platform xcb); ours take one or two dashes.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        QStringLiteral("Proportion on the Escalator: a one-window animation for a maths "
                       "lesson on proportion.\nQt's own options, such as -platform NAME, -display "
                       "HOST:N or -style NAME, are accepted as well."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Show this help and end."));
    const QCommandLineOption version({QStringLiteral("v"), QStringLiteral("version")},
                                     QStringLiteral("Show the program's version and end."));
    parser.addOption(help);
    parser.addOption(version);
    AddQtOptions(parser);

    const QString program = QStringLiteral("escalator");
    // Without an application object the parser cannot know the program's name.
    const QString usage = parser.helpText().replace(QLatin1String("<executable_name>"), program);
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
    if (parser.isSet(help)) {
        Print(stdout, usage);
        return EndWith(0);
    }
    if (parser.isSet(version)) {
        Print(stdout,
              program + QLatin1Char(' ') + QStringLiteral(ESCALATOR_VERSION) + QLatin1Char('\n'));
        return EndWith(0);
    }
    return {};
}

CommandLineRequest ReadCommandLine(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) {
        arguments << QString::fromLocal8Bit(argv[i]);
    }
    return ReadCommandLine(arguments);
}
