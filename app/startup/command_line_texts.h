// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// What --help says, in English or, under a Japanese locale, in Japanese.
struct CommandLineTexts {
    QString description;  // the paragraphs after the usage line
    QString help, version, scale, fullScreen;
    QString usage, options, optionsHeading;  // "Usage:", "[options]", "Options:"
};

const CommandLineTexts& EnglishCommandLineTexts();
const CommandLineTexts& JapaneseCommandLineTexts();
