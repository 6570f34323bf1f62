#include "help_rows.h"

namespace {

HelpRow Row(const char* item, const char* japanese, const char* english) {
    return {QString::fromUtf8(item), QString::fromUtf8(japanese), QString::fromUtf8(english)};
}

}  // namespace

const std::vector<HelpRow>& ControlRows() {
    static const std::vector<HelpRow> rows{
        Row("スタート",
            "人がエスカレーターを上まで続けて上ります（授業の時間で 20 "
            "秒）。終わると「もう１度」になり、１回押すと最初の位置にもどり、もう１回押すとまた上"
            "ります。",
            "Plays the whole ride (20 s of lesson time). It then reads \"もう１度\": one press "
            "puts the figure back, the next rides again."),
        Row("１秒毎スタート",
            "１秒ずつ進めます。「次」を押すたびに１秒進みます。終わると「１秒毎　もう１度」にな"
            "ります。",
            "Moves the ride on one second at a time, one press of \"次\" per second; afterwards "
            "it reads \"１秒毎　もう１度\"."),
        Row("次", "１秒ずつ進めている間だけ出ます。押すと次の１秒へ進みます。",
            "Shown only during the one-second ride: moves on one second."),
        Row("終了", "プログラムを終わります。", "Ends the program."),
        Row("W / -W", "横に進んだ長さ / 横の残りの長さを線で示します。",
            "Draws the distance gone across / the distance still to go across."),
        Row("H / -H", "上がった高さ / 残りの高さを線で示します。",
            "Draws the height climbed / the height still to climb."),
        Row("L / -L", "ベルトにそって進んだ長さ / 残りの長さを線で示します。",
            "Draws the distance along the belt so far / still to go."),
        Row("On/Off", "線の長さの数（cm）を「数１」「数２」の箱に表示します。",
            "Shows each line's length in cm in the boxes \"数１\" and \"数２\"."),
    };
    return rows;
}

const std::vector<HelpRow>& KeyRows() {
    static const std::vector<HelpRow> rows{
        Row("Tab / Shift+Tab", "次 / 前のボタン・チェックボックス・数の箱へ移動します。",
            "Move to the next / previous control."),
        Row("Space, Enter", "ボタンを押します。Space はチェックボックスも切り替えます。",
            "Press the focused button; Space also toggles a check box."),
        Row("Ctrl+plus (Ctrl+=)", "全体を１段大きくします。",
            "Makes the whole lesson one step bigger."),
        Row("Ctrl+minus", "全体を１段小さくします。", "Makes it one step smaller."),
        Row("Ctrl+0", "もとの大きさ（×1）にもどします。", "Back to ×1."),
        Row("F11", "全画面にします。もう１度押すともどります。",
            "Full screen; pressed again, back to the window."),
        Row("F1",
            "このヘルプを開きます。Esc で閉じます。「このプログラムについて」に版とライセンス"
            "があります。",
            "Opens this help; Esc closes it. \"About\" gives the version and the licence."),
        Row("Ctrl+G",
            "「表とグラフ」を開きます。1秒ごとの W〜-L の表とグラフです。Ctrl+C で表をコピー"
            "します。Esc で閉じます。",
            "Opens \"Table and graph\": each second's W to -L as a table and a graph. Ctrl+C "
            "there copies the table; Esc closes it."),
        Row("Ctrl+Shift+C", "いまの画面の絵をクリップボードにコピーします。",
            "Copies the lesson's picture as it is now to the clipboard."),
        Row("Ctrl+S", "いまの画面の絵を PNG ファイルに保存します。",
            "Saves the lesson's picture as it is now as a PNG file."),
        Row("Ctrl+Shift+S", "３倍の細かさで保存します（印刷用）。",
            "The same at three times the resolution, for printing."),
    };
    return rows;
}
