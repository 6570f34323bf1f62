// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "help_window.h"

#include "about_window.h"
#include "help_place.h"
#include "help_rows.h"
#include "screen_zoom.h"
#include "twips.h"
#include "window_description.h"

#include <QCloseEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace {

// At ×1, where the screen has the room beside the lesson; the least it is made beside it
// (a few rows and its buttons), scrolling what does not fit.
constexpr int kWidth = 760;
constexpr int kHeight = 600;
constexpr QSize kLeast(400, 150);

// What a class watches, in the lesson window's pixels: the triangle with the belt, and the
// figure's way along it (docs/window.png); the buttons, the tree and the check boxes
// around it are what the help may cover when it must.
constexpr QRect kScene(215, 40, 636, 262);

// The English in a proportional face that the program's packages bring (DejaVu Sans comes
// with fontconfig), the Japanese in the program's own proportional one.
const char* const kHelpFaces = "'DejaVu Sans', 'IPAPGothic', 'Noto Sans CJK JP', sans-serif";

// A word joiner between the characters of each quoted caption, so that a line never breaks
// inside 「数１」 or "１秒毎スタート" (a line may break between any two Japanese characters).
QString Unbroken(const QString& text) {
    QString out;
    QChar closing;
    for (const QChar c : text) {
        const bool inside = !closing.isNull() && c != closing;
        if (inside && !out.isEmpty() && out.back() != QLatin1Char('"') &&
            out.back() != QChar(0x300C)) {
            out += QChar(0x2060);
        }
        out += c;
        if (!closing.isNull() && c == closing) {
            closing = QChar();
        } else if (closing.isNull() && (c == QLatin1Char('"') || c == QChar(0x300C))) {
            closing = c == QLatin1Char('"') ? QLatin1Char('"') : QChar(0x300D);
        }
    }
    return out;
}

QString Table(const QString& item, const std::vector<HelpRow>& rows) {
    QString html = QStringLiteral(
                       "<table border='1' cellspacing='0' cellpadding='4' width='100%'>"
                       "<tr><th>%1</th><th>日本語</th><th>English</th></tr>")
                       .arg(item.toHtmlEscaped());
    for (const HelpRow& row : rows) {
        // As written: a full-width space is part of the text, not room to collapse.
        html += QStringLiteral(
                    "<tr><td><b>%1</b></td><td style='white-space:pre-wrap'>%2</td>"
                    "<td style='white-space:pre-wrap'>%3</td></tr>")
                    .arg(row.item.toHtmlEscaped(), Unbroken(row.japanese).toHtmlEscaped(),
                         Unbroken(row.english).toHtmlEscaped());
    }
    return html + QStringLiteral("</table>");
}

}  // namespace

QString HelpHtml() {
    return QStringLiteral("<div style=\"font-family: %1\">").arg(QLatin1String(kHelpFaces)) +
           QStringLiteral(
               "<p>授業の画面のボタン以外の所を右クリックすると、ヘルプ、画像のコピーと保存、"
               "拡大と縮小、全画面のメニューが出ます。<br>A right click on the lesson (anywhere "
               "but a control) opens a menu of the help, the picture's copy and save, the zoom "
               "and full screen.</p>") +
           QStringLiteral("<h3>キー / Keys</h3>") + Table(QStringLiteral("キー / Key"), KeyRows()) +
           QStringLiteral("<h3>ボタンとチェックボックス / Controls</h3>") +
           Table(QStringLiteral("ボタン / Control"), ControlRows()) +
           QStringLiteral(
               "<p>W と -W、H と -H、L と -L はそれぞれ同時に選べます。別の組を選ぶと、それまでの"
               "組の選択は外れます。<br>W and -W, H and -H, or L and -L can be on together; "
               "checking a box of another pair clears the others.</p></div>");
}

HelpWindow::HelpWindow(QWidget& lesson)
    : QWidget(&lesson, Qt::Window), lesson_(lesson), text_(new QTextBrowser(this)) {
    setObjectName(QStringLiteral("help"));
    setWindowTitle(QStringLiteral("ヘルプ / Help — ") + lesson.windowTitle());
    setAttribute(Qt::WA_DeleteOnClose, false);
    text_->setHtml(HelpHtml());
    text_->setOpenLinks(false);
    // The table's rows at the width the window gets: no sideways scrolling.
    text_->setLineWrapMode(QTextEdit::WidgetWidth);
    auto* about = new QPushButton(QStringLiteral("このプログラムについて / About"), this);
    auto* close = new QPushButton(QStringLiteral("閉じる / Close"), this);
    connect(about, &QPushButton::clicked, this, &HelpWindow::OpenAbout);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(about);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(text_);
    layout->addLayout(buttons);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    resize(kWidth, kHeight);
}

HelpWindow::~HelpWindow() = default;

void HelpWindow::FitScreen() {
    // The lesson's screen, and so its zoom: Qt's pixels there are the lesson's.
    QScreen* screen = lesson_.screen();
    if (screen == nullptr) {
        return;
    }
    if (windowHandle() != nullptr && windowHandle()->screen() != screen) {
        windowHandle()->setScreen(screen);
    }
    // The lesson itself: in full screen its part of the window (the rest is black).
    const ControlDesign& design = window_description::Form();
    const QRect lessonArea(lesson_.mapToGlobal(QPoint(0, 0)),
                           PixelRect(0, 0, design.width, design.height).size());
    const QRect lesson = lesson_.isFullScreen() ? lessonArea : lesson_.frameGeometry();
    // The window system's frame, once there is one (none before the first showing).
    const QSize frame = frameGeometry().size() - size();
    const QRect place =
        HelpPlace(screen->availableGeometry(), lesson, kScene.translated(lessonArea.topLeft()),
                  QSize(kWidth, kHeight) + frame, kLeast + frame);
    resize(place.size() - frame);
    move(place.topLeft());
}

void HelpWindow::Open() {
    if (!isVisible()) {
        FitScreen();
        show();
    }
    raise();
    activateWindow();
}

void HelpWindow::FollowZoom() {
    if (isVisible()) {
        // Its size in pixels fitted to the screen at the new zoom, then its window at it.
        FitScreen();
        FollowScreenZoom(*this);
    }
    if (about_ != nullptr && about_->isVisible()) {
        FollowScreenZoom(*about_);
    }
}

void HelpWindow::OpenAbout() {
    if (about_ == nullptr) {
        about_ = new AboutWindow(this);  // a dialog: above the help, on its screen
        // Back to the help, as a window manager would do for a closed dialog (and none
        // may be there to do it).
        connect(about_, &QDialog::finished, this, [this] {
            raise();
            activateWindow();
        });
    }
    if (!about_->isVisible()) {
        // Over the help, a little in from its corner, so that the help shows around it
        // and it is never lost behind it (with or without a window manager).
        const QRect free = screen() != nullptr ? screen()->availableGeometry() : QRect();
        const QSize size = about_->sizeHint()
                               .expandedTo(QSize(560, 420))
                               .boundedTo(free.isEmpty() ? QSize(640, 520) : free.size() * 9 / 10);
        about_->resize(size);
        QPoint corner = frameGeometry().topLeft() + QPoint(24, 24);
        if (!free.isEmpty()) {
            corner.setX(std::clamp(corner.x(), free.left(), free.right() + 1 - size.width()));
            corner.setY(std::clamp(corner.y(), free.top(), free.bottom() + 1 - size.height()));
        }
        about_->move(corner);
    }
    about_->show();
    about_->raise();
    about_->activateWindow();
}

void HelpWindow::closeEvent(QCloseEvent* event) {
    if (about_ != nullptr) {
        about_->close();
    }
    event->accept();
    emit Closed();
}
