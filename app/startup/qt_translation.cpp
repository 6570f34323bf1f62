// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QStringList>
#include <QTranslator>

bool InstallQtTranslation(const QLocale& locale) {
    // Kept for the program's life: QCoreApplication holds only a pointer to it.
    auto* translator = new QTranslator(QCoreApplication::instance());
    // Tries the locale's languages in turn (ja_JP, then ja), as Qt's own programs do.
    // English has a file with nothing in it, which Qt would refuse.
    if (!translator->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        translator->isEmpty()) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}

bool JapaneseLocale() {
    const QStringList languages = QLocale::system().uiLanguages();
    return !languages.isEmpty() && languages.constFirst().startsWith(QLatin1String("ja"));
}
