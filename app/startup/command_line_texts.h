#pragma once

#include <QString>

// What --help says, in English or, under a Japanese locale, in Japanese.
struct CommandLineTexts {
    QString description;  // the paragraphs after the usage line
    QString help, version, scale, fullScreen;
    QString usage, options, optionsHeading;  // "Usage:", "[options]", "Options:"
};

// Whether the locale's first language for messages is Japanese (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), as for Qt's own translation; needs no application object.
bool JapaneseLocale();

const CommandLineTexts& EnglishCommandLineTexts();
const CommandLineTexts& JapaneseCommandLineTexts();
