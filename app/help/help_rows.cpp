// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "help_rows.h"

namespace {

HelpRow Row(const char* item, const char* japanese, const char* english) {
    return {QString::fromUtf8(item),
            QString::fromUtf8(japanese),
            QString::fromUtf8(english),
            QString(),
            QKeySequence(),
            0};
}

// A key that is also an item of the right-click menu.
HelpRow MenuRow(const char* item, const char* japanese, const char* english, const char* menu,
                const QKeySequence& key, int group) {
    HelpRow row = Row(item, japanese, english);
    row.menu = QString::fromUtf8(menu);
    row.key = key;
    row.menuGroup = group;
    return row;
}

enum MenuGroup { kHelpGroup = 1, kPictureGroup, kZoomGroup };

}  // namespace

const std::vector<HelpRow>& ControlRows() {
    static const std::vector<HelpRow> rows{
        Row("スタート",
            "人がエスカレーターを上まで続けて上ります（画面の時間で20秒）。終わるとボタンが"
            "「もう１度」になります。1回押すと最初の位置に戻り、もう1回押すとまた上ります。",
            "Plays the whole ride (20 s on the time display). It then reads \"もう１度\": one "
            "press puts the figure back, the next rides again."),
        Row("１秒毎スタート",
            "1秒ずつ進めます。「次」を押すたびに1秒進みます。終わるとボタンが"
            "「１秒毎　もう１度」になります。",
            "Moves the ride on one second at a time, one press of \"次\" per second; afterwards "
            "it reads \"１秒毎　もう１度\"."),
        Row("次", "1秒ずつ進めている間だけ表示されます。押すと次の1秒へ進みます。",
            "Shown only during the one-second ride: moves on one second."),
        Row("終了", "プログラムを終了します。", "Ends the program."),
        Row("W / -W", "横に進んだ長さ / 横の残りの長さを線で示します。",
            "Draws the distance gone across / the distance still to go across."),
        Row("H / -H", "上がった高さ / 残りの高さを線で示します。",
            "Draws the height climbed / the height still to climb."),
        Row("L / -L", "ベルトに沿って進んだ長さ / 残りの長さを線で示します。",
            "Draws the distance along the belt so far / still to go."),
        Row("On/Off", "線の長さ（cm）を「数１」「数２」の欄に表示します。",
            "Shows each line's length in cm in the fields \"数１\" and \"数２\"."),
    };
    return rows;
}

const std::vector<HelpRow>& KeyRows() {
    static const std::vector<HelpRow> rows{
        Row("Tab / Shift+Tab",
            "ボタン、チェックボックス、数の欄を順に移動します（Shift+Tab は逆の順）。",
            "Move to the next / previous control."),
        Row("Space, Enter",
            "選んでいるボタンを押します。Space はチェックボックスの切り替えにも使えます。",
            "Press the focused button; Space also toggles a check box."),
        Row("Page Down",
            "「次」が表示されているときは「次」を押します。「次」がなく「１秒毎スタート」が押せる"
            "ときは「１秒毎スタート」を押します。プレゼンター用リモコンの「次へ」でも使えます。",
            "Presses \"次\" while it is shown, otherwise \"１秒毎スタート\" when it can be "
            "pressed; a presenter remote's \"next\" does the same."),
        MenuRow("F1",
                "このヘルプを開きます。Esc で閉じます。バージョンとライセンスは"
                "「このプログラムについて」にあります。",
                "Opens this help; Esc closes it. \"About\" gives the version and the licence.",
                "ヘルプ / Help", QKeySequence(Qt::Key_F1), kHelpGroup),
        MenuRow("Ctrl+G",
                "「表とグラフ」を開きます。1秒ごとの W〜-L の表とグラフです。Ctrl+C で表をコピー"
                "します。Esc で閉じます。",
                "Opens \"Table and graph\": each second's W to -L as a table and a graph. Ctrl+C "
                "there copies the table; Esc closes it.",
                "表とグラフ / Table and graph", QKeySequence(Qt::CTRL | Qt::Key_G), kHelpGroup),
        MenuRow("Ctrl+Shift+C", "表示中の画面の画像をクリップボードにコピーします。",
                "Copies the lesson's picture as it is now to the clipboard.",
                "画像をコピー / Copy the picture", QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                kPictureGroup),
        MenuRow("Ctrl+S", "表示中の画面の画像をPNGファイルに保存します。",
                "Saves the lesson's picture as it is now as a PNG file.",
                "画像を保存… / Save the picture…", QKeySequence(Qt::CTRL | Qt::Key_S),
                kPictureGroup),
        MenuRow("Ctrl+Shift+S", "3倍の解像度で保存します（印刷用）。",
                "The same at three times the resolution, for printing.",
                "印刷用に保存… / Save for printing…",
                QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), kPictureGroup),
        MenuRow("Ctrl+plus (Ctrl+=, Ctrl+;, keypad +)",
                "画面全体を1段階拡大します。Ctrl+; は日本語キーボードの「;」「+」のキーです。",
                "Makes the whole lesson one step bigger (Ctrl+; on a Japanese keyboard).",
                "拡大 / Zoom in", QKeySequence(Qt::CTRL | Qt::Key_Plus), kZoomGroup),
        MenuRow("Ctrl+minus (keypad -)", "画面全体を1段階縮小します。",
                "Makes it one step smaller.", "縮小 / Zoom out",
                QKeySequence(Qt::CTRL | Qt::Key_Minus), kZoomGroup),
        MenuRow("Ctrl+0 (keypad 0)", "元の大きさ（×1）に戻します。", "Back to ×1.",
                "元の大きさ / Actual size", QKeySequence(Qt::CTRL | Qt::Key_0), kZoomGroup),
        MenuRow("F11", "全画面表示にします。もう1度押すと元に戻ります。",
                "Full screen; pressed again, back to the window.", "全画面 / Full screen",
                QKeySequence(Qt::Key_F11), kZoomGroup),
    };
    return rows;
}
