#include "help_window.h"

#include "about_window.h"
#include "help_rows.h"
#include "screen_zoom.h"

#include <QAccessible>
#include <QAccessibleWidget>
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

// At ×1; a screen too small for it gets what it has free.
constexpr int kWidth = 760;
constexpr int kHeight = 600;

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
                    .arg(row.item.toHtmlEscaped(), row.japanese.toHtmlEscaped(),
                         row.english.toHtmlEscaped());
    }
    return html + QStringLiteral("</table>");
}

// The help as a window to assistive technology: a plain widget that is a window of its own
// is otherwise told as a part of one (a "filler" to a screen reader).
QAccessibleInterface* HelpAccessible(const QString& key, QObject* object) {
    if (key == QLatin1String("HelpWindow") && object->isWidgetType()) {
        return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Window);
    }
    return nullptr;
}

}  // namespace

QString HelpHtml() {
    return QStringLiteral("<h3>キー / Keys</h3>") + Table(QStringLiteral("キー / Key"), KeyRows()) +
           QStringLiteral("<h3>ボタンとチェックボックス / Controls</h3>") +
           Table(QStringLiteral("ボタン / Control"), ControlRows()) +
           QStringLiteral(
               "<p>W と -W のように同じ組は同時に選べます。ほかの組を選ぶと前の組は消えます。"
               "<br>W and -W, H and -H, or L and -L can be on together; checking a box of "
               "another pair clears the others.</p>");
}

HelpWindow::HelpWindow(QWidget& lesson)
    : QWidget(&lesson, Qt::Window), lesson_(lesson), text_(new QTextBrowser(this)) {
    QAccessible::installFactory(HelpAccessible);  // again changes nothing
    setObjectName(QStringLiteral("help"));
    setWindowTitle(QStringLiteral("ヘルプ / Help — ") + lesson.windowTitle());
    setAttribute(Qt::WA_DeleteOnClose, false);
    text_->setHtml(HelpHtml());
    text_->setOpenLinks(false);
    text_->setAccessibleName(QStringLiteral("キーとボタン / Keys and controls"));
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
    const QRect free = screen->availableGeometry();
    const QSize size = QSize(kWidth, kHeight).boundedTo(free.size() * 9 / 10);
    resize(size);
    // Beside the lesson where there is room, within the screen either way.
    QPoint corner = lesson_.frameGeometry().topRight() + QPoint(8, 0);
    if (corner.x() + size.width() > free.right()) {
        corner.setX(std::max(free.left(), free.right() + 1 - size.width()));
    }
    corner.setY(std::clamp(corner.y(), free.top(),
                           std::max(free.top(), free.bottom() + 1 - size.height())));
    move(corner);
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
        about_ = new AboutWindow(this);
        // Back to the help, as a window manager would do for a closed dialog (and none
        // may be there to do it).
        connect(about_, &QDialog::finished, this, [this] {
            raise();
            activateWindow();
        });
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
