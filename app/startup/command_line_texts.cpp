// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "command_line_texts.h"

const CommandLineTexts& EnglishCommandLineTexts() {
    static const CommandLineTexts texts{
        QStringLiteral(
            "Proportion on the Escalator: a one-window animation for a maths lesson on "
            "proportion.\n"
            "Qt's own options, such as -platform NAME, -display HOST:N or -style NAME, are "
            "accepted as well.\n"
            "Exit status: 0 when the program ends normally or after --help or --version; 2 for "
            "an\n"
            "unknown option or argument, when there is no display to show the window on or no\n"
            "window system can be started there, or when the Japanese face is not installed."),
        QStringLiteral("Show this help and end."),
        QStringLiteral("Show the program's version and end."),
        QStringLiteral("Show the lesson Z times as big (0.5 to 3 and between; reduced to what "
                       "fits the screen). Ctrl+plus, Ctrl+minus and Ctrl+0 change it while the "
                       "lesson runs."),
        QStringLiteral("Show the lesson on the whole screen, as big as it fits (F11 toggles)."),
        QStringLiteral("Usage:"),
        QStringLiteral("[options]"),
        QStringLiteral("Options:"),
    };
    return texts;
}

const CommandLineTexts& JapaneseCommandLineTexts() {
    static const CommandLineTexts texts{
        QStringLiteral(
            "比例と反比例　エスカレーター: 比例の授業のための、1つのウィンドウのアニメーション"
            "です。\n"
            "-platform 名前、-display ホスト:番号、-style 名前 など、Qt のオプションも使えます。\n"
            "終了ステータス: プログラムが普通に終了したとき、--help か --version のあとは 0 "
            "です。\n"
            "知らないオプションや引数があったとき、ウィンドウを表示するディスプレイがないか\n"
            "そこでウィンドウシステムを始められないとき、日本語のフォントがインストールされて\n"
            "いないときは 2 です。"),
        QStringLiteral("このヘルプを表示して終了します。"),
        QStringLiteral("プログラムのバージョンを表示して終了します。"),
        // Broken by hand: the parser breaks lines only at spaces, and a Japanese character
        // takes two columns.
        QStringLiteral("授業の画面を Z 倍の大きさで表示します（0.5から3まで。\n"
                       "画面に入らないときは入る大きさまで小さくします）。\n"
                       "授業中も Ctrl+プラス、Ctrl+マイナス、Ctrl+0 で変えられます。"),
        QStringLiteral("授業の画面を全画面に、入るかぎり大きく表示します\n"
                       "（F11 で切り替えます）。"),
        QStringLiteral("使い方:"),
        QStringLiteral("[オプション]"),
        QStringLiteral("オプション:"),
    };
    return texts;
}
