// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "lesson_zoom.h"

#include "application_shortcuts.h"
#include "native_window.h"
#include "painting_below_one.h"
#include "pictures_at.h"
#include "screen_cover.h"
#include "screen_zoom.h"
#include "zoom_steps.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLoggingCategory>
#include <QScreen>
#include <QShortcut>
#include <QWidget>
#include <QWindow>
#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>

// Each zoom asked for and what fitted the screen, when QT_LOGGING_RULES turns it on
// ("escalator.zoom.info=true"): why a lesson opened smaller than asked.
Q_LOGGING_CATEGORY(lcZoom, "escalator.zoom", QtWarningMsg)

LessonZoom::LessonZoom(QWidget& window) : window_(window), lessonSize_(window.size()) {
    const auto keys = [this](std::initializer_list<QKeySequence> sequences,
                             void (LessonZoom::*act)()) {
        for (QShortcut* shortcut :
             AddApplicationShortcuts(window_, sequences, this, [this, act] { (this->*act)(); })) {
            keys_.push_back(shortcut);
        }
    };
    // Ctrl+; is the key marked ; and + of a Japanese keyboard, with which Ctrl+plus needs
    // Shift as well.
    keys({QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal),
          QKeySequence(Qt::CTRL | Qt::Key_Semicolon),
          QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Plus)},
         &LessonZoom::ZoomIn);
    keys({QKeySequence(Qt::CTRL | Qt::Key_Minus),
          QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_Minus)},
         &LessonZoom::ZoomOut);
    keys({QKeySequence(Qt::CTRL | Qt::Key_0),
          QKeySequence(Qt::ControlModifier | Qt::KeypadModifier | Qt::Key_0)},
         &LessonZoom::ZoomToOne);
    keys({QKeySequence(Qt::Key_F11)}, &LessonZoom::ToggleFullScreen);
    // Qt's X11 shortcut lookup takes the keypad's 0 with Ctrl for Insert whatever Num Lock
    // says, so that Ctrl+keypad 0 never meets its shortcut; its key press is right, and is
    // taken before any control sees it (eventFilter).
    QCoreApplication::instance()->installEventFilter(this);
}

bool LessonZoom::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) {
        return false;
    }
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_0 || key->modifiers() != (Qt::ControlModifier | Qt::KeypadModifier)) {
        return false;
    }
    if (!key->isAutoRepeat()) {
        ZoomToOne();
    }
    return true;
}

LessonZoom::~LessonZoom() {
    // A picture drawn ahead for a zoom the window never painted at.
    FinishPictures();
}

QScreen& LessonZoom::Screen() const {
    QScreen* screen = window_.screen();
    return screen != nullptr ? *screen : *QGuiApplication::primaryScreen();
}

QString LessonZoom::ScreenName() const {
    return Screen().name();
}

QSizeF LessonZoom::WindowSystemSizeAtOne() const {
    return QSizeF(lessonSize_) * (WindowSystemRatio(Screen()) / zoom_);
}

QSize LessonZoom::Room() const {
    return fullScreen_ ? WholeScreenRoom() : WindowedRoom();
}

QSize LessonZoom::WholeScreenRoom() const {
    return WindowSystemGeometry(Screen()).size();
}

QSize LessonZoom::WindowedRoom() const {
    // The frame the window system puts round the window takes room too, once it is known.
    QSize room = WindowSystemAvailableGeometry(Screen()).size();
    if (const QWindow* handle = window_.windowHandle()) {
        const QMargins frame = handle->frameMargins() * WindowSystemRatio(Screen());
        room -= QSize(frame.left() + frame.right(), frame.top() + frame.bottom());
    }
    return room;
}

void LessonZoom::Start(QScreen* screen, double zoom, bool fullScreen) {
    if (screen != nullptr) {
        window_.setScreen(screen);
    }
    if (!ScreenZoomWorks(Screen())) {
        TurnOff();
        zoom = 1.0;
        fullScreen = false;
    }
    // The design place, on the chosen screen.
    const QPoint design =
        window_.geometry().topLeft() - QGuiApplication::primaryScreen()->geometry().topLeft();
    Apply(FittingZoom(zoom, WindowSystemSizeAtOne(), WindowedRoom()));
    qCInfo(lcZoom) << "start: asked" << zoom << "fitted" << zoom_ << "full screen" << fullScreen
                   << "on" << Screen().name() << Screen().geometry() << "ratio"
                   << Screen().devicePixelRatio() << "room" << WindowedRoom();
    window_.setGeometry(QRect(Screen().geometry().topLeft() + design, lessonSize_));
    KeepOnScreen(WindowSystemCorner());
    windowedZoom_ = zoom_;
    windowedCorner_ = WindowSystemCorner();
    if (fullScreen) {
        ToggleFullScreen();
        fullScreenChosen_.reset();  // asked for at the start, not chosen
    }
}

void LessonZoom::TurnOff() {
    working_ = false;
    for (QShortcut* key : keys_) {
        key->setEnabled(false);
    }
    std::fprintf(stderr,
                 "escalator: the zoom is off (Ctrl+plus, Ctrl+minus, Ctrl+0, F11): Qt %s "
                 "zooms a screen otherwise than the Qt releases the zoom was made with; the "
                 "lesson is shown at x1\n",
                 qVersion());
}

void LessonZoom::Show() {
    // QT_SCALE_FACTOR below 1, or a zoom fitted below it; the help and the table too.
    FollowRatioBelowOne(window_);
    FollowRatioBelowOneInEveryWindow();
    if (fullScreen_) {
        window_.showFullScreen();
    } else {
        window_.show();
    }
    FollowNativeWindow();
}

void LessonZoom::FollowNativeWindow() {
    if (QWindow* handle = window_.windowHandle()) {
        connect(handle, &QWindow::screenChanged, this, &LessonZoom::ScreenChanged,
                Qt::UniqueConnection);
    }
    largestArea_ = NativeArea();
}

double LessonZoom::NativeArea() const {
    const double ratio = WindowSystemRatio(Screen());
    return window_.width() * ratio * window_.height() * ratio;
}

void LessonZoom::RenewIfShrunk() {
    const double area = NativeArea();
    largestArea_ = std::max(largestArea_, area);
    // Back from six times the pixels or more (x2.5 or x3 to x1, full screen to x1): Qt's
    // buffer for the largest size would stay on X11, some 16 MB; a new window gives it up
    // (bench/run.sh: memory). A window the window system shows anew is a cost of its own,
    // so it is not made for a smaller step, nor where Qt keeps no such buffer.
    static const bool keepsLargestBuffer = QGuiApplication::platformName() == QLatin1String("xcb");
    if (keepsLargestBuffer && window_.isVisible() && area * 6 <= largestArea_) {
        RenewNativeWindow(window_);
        FollowNativeWindow();
        ++renewals_;
    }
}

void LessonZoom::ScreenChanged(QScreen* screen) {
    // Moved to another screen: the lesson keeps its zoom there, on that screen's own ratio.
    if (screen != nullptr && working_) {
        SetScreenZoom(*screen, zoom_);
        FollowScreenZoom(window_);
        FollowRatioBelowOne(window_);
        FollowRatioBelowOneInEveryWindow();
    }
}

void LessonZoom::Apply(double zoom) {
    if (zoom == zoom_ || !working_) {
        return;
    }
    QScreen& screen = Screen();
    // Drawn on their own thread while the widgets follow the new ratio.
    PreparePicturesAt(screen.devicePixelRatio() / zoom_ * zoom);
    SetScreenZoom(screen, zoom);
    zoom_ = zoom;
    FollowScreenZoom(window_);
    FollowRatioBelowOne(window_);
    FollowRatioBelowOneInEveryWindow();
    emit Zoomed();
    // Every control is somewhere else on the screen now.
    QAccessibleEvent moved(&window_, QAccessible::LocationChanged);
    QAccessible::updateAccessibility(&moved);
}

QPoint LessonZoom::WindowSystemCorner() const {
    const QScreen& screen = Screen();
    const QPoint inScreen = window_.geometry().topLeft() - screen.geometry().topLeft();
    const double ratio = WindowSystemRatio(screen);
    return WindowSystemGeometry(screen).topLeft() +
           QPoint(qRound(inScreen.x() * ratio), qRound(inScreen.y() * ratio));
}

void LessonZoom::KeepOnScreen(QPoint corner) {
    const QScreen& screen = Screen();
    const double ratio = WindowSystemRatio(screen);
    const QRect free = WindowSystemAvailableGeometry(screen);
    QMargins frame;
    if (const QWindow* handle = window_.windowHandle()) {
        frame = handle->frameMargins() * ratio;
    }
    const QSize size(qRound(lessonSize_.width() * ratio), qRound(lessonSize_.height() * ratio));
    // Right and bottom first, so that a window larger than the free area shows its top left.
    int x = std::min(corner.x(), free.right() + 1 - frame.right() - size.width());
    int y = std::min(corner.y(), free.bottom() + 1 - frame.bottom() - size.height());
    x = std::max(x, free.left() + frame.left());
    y = std::max(y, free.top() + frame.top());
    window_.setGeometry(QRect(FromWindowSystem(screen, QPoint(x, y)), window_.size()));
}

void LessonZoom::CoverScreen(double zoom) {
    QScreen& screen = Screen();
    const QRect whole = WindowSystemGeometry(screen);
    // At the ratio, just below the zoom's, where the window is exactly the screen.
    const double perZoom = WindowSystemRatio(screen) / zoom_;
    const std::optional<ScreenCover> cover =
        CoverScreenAt(zoom * perZoom, whole.size(), lessonSize_);
    Apply(cover ? cover->ratio / perZoom : zoom);
    qCInfo(lcZoom) << "full screen: zoom" << zoom_ << "screen" << whole
                   << (cover ? "covered exactly" : "not covered exactly");
    const double ratio = WindowSystemRatio(screen);
    const QSize size = cover ? cover->size
                             : QSize(static_cast<int>(std::floor(whole.width() / ratio)),
                                     static_cast<int>(std::floor(whole.height() / ratio)));
    window_.setFixedSize(size);
    window_.setGeometry(QRect(screen.geometry().topLeft(), size));
}

void LessonZoom::ZoomTo(double wanted) {
    if (!working_) {
        return;
    }
    // The window grows from its corner where it is on the screen now.
    const QPoint corner = WindowSystemCorner();
    if (!fullScreen_) {
        zoomChosen_ = wanted;  // kept as asked: a later start fits it to its own screen
    }
    const double fitted = FittingZoom(wanted, WindowSystemSizeAtOne(), Room());
    qCInfo(lcZoom) << "keys: asked" << wanted << "fitted" << fitted << "room" << Room();
    if (fullScreen_) {
        CoverScreen(fitted);
    } else {
        Apply(fitted);
        KeepOnScreen(corner);
    }
    RenewIfShrunk();
}

void LessonZoom::ZoomIn() {
    if (const std::optional<double> above = ZoomStepAbove(zoom_)) {
        // Past what fits only as far as what fits, and kept as the step asked for.
        const double fitted = FittingZoom(*above, WindowSystemSizeAtOne(), Room());
        if (fitted > zoom_) {
            ZoomTo(*above);
        }
    }
}

void LessonZoom::ZoomOut() {
    if (const std::optional<double> below = ZoomStepBelow(zoom_)) {
        ZoomTo(*below);
    }
}

void LessonZoom::ZoomToOne() {
    ZoomTo(1.0);
}

void LessonZoom::ToggleFullScreen() {
    if (!working_) {
        return;
    }
    fullScreenChosen_ = !fullScreen_;
    if (!fullScreen_) {
        windowedZoom_ = zoom_;
        windowedCorner_ = WindowSystemCorner();
        fullScreen_ = true;
        CoverScreen(FittingZoom(kLargestZoom, WindowSystemSizeAtOne(), WholeScreenRoom()));
        if (window_.isVisible()) {
            window_.setWindowState(window_.windowState() | Qt::WindowFullScreen);
        }
        largestArea_ = std::max(largestArea_, NativeArea());
        return;
    }
    fullScreen_ = false;
    window_.setWindowState(window_.windowState() & ~Qt::WindowFullScreen);
    Apply(FittingZoom(windowedZoom_, WindowSystemSizeAtOne(), WindowedRoom()));
    window_.setFixedSize(lessonSize_);
    KeepOnScreen(windowedCorner_);
    RenewIfShrunk();
}
