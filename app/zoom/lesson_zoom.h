// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

#include <optional>

class QScreen;
class QWidget;

// How big the teacher shows the lesson: a zoom on top of the screen's own device pixel
// ratio, and full screen. Every control, text, line and picture grows together, drawn at
// the device resolution; the window keeps its size in pixels, its fixed size and all its
// state. The keys work at any moment, a ride's pumps included: Ctrl+plus (also Ctrl+=
// and Ctrl+;),
// Ctrl+minus, Ctrl+0 and F11, taken before any control sees them and no others.
//
// The lesson is always reachable: a zoom is reduced to what fits the screen's free area
// (below 1 too), and the window is kept on it. Full screen is the largest zoom that fits
// the whole screen, the lesson at the screen's top left, the rest black.
class LessonZoom final : public QObject {
    Q_OBJECT
  public:
    explicit LessonZoom(QWidget& window);
    ~LessonZoom() override;

    // Before the window is first shown: its screen (nullptr: the primary one), at the
    // design place on it, and how it is to be shown. Show() then shows it so.
    void Start(QScreen* screen, double zoom, bool fullScreen);
    void Show();

    double Zoom() const { return fullScreen_ ? windowedZoom_ : zoom_; }  // out of full screen
    double ShownZoom() const { return zoom_; }
    bool FullScreen() const { return fullScreen_; }
    QString ScreenName() const;
    // What the teacher chose since the start (nothing: not chosen): the zoom asked for out
    // of full screen, before any fitting to the screen, and full screen or not.
    std::optional<double> ZoomChosen() const { return zoomChosen_; }
    std::optional<bool> FullScreenChosen() const { return fullScreenChosen_; }

    // Fitted to the screen; in full screen the lesson stays on the whole screen.
    void ZoomTo(double wanted);
    void ZoomIn();
    void ZoomOut();
    void ZoomToOne();
    void ToggleFullScreen();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  signals:
    // The lesson's screen is at another zoom: the program's other windows on it follow.
    void Zoomed();

  private:
    QScreen& Screen() const;
    QSizeF WindowSystemSizeAtOne() const;
    // The room the window may take: the whole screen in full screen, else the screen's
    // free area less the window's frame.
    QSize Room() const;
    QSize WholeScreenRoom() const;
    QSize WindowedRoom() const;
    void Apply(double zoom);
    void ScreenChanged(QScreen* screen);
    void CoverScreen(double zoom);  // at `zoom` fitted to the whole screen, or just below
    void KeepOnScreen(QPoint windowSystemCorner);
    QPoint WindowSystemCorner() const;

    QWidget& window_;
    const QSize lessonSize_;
    double zoom_ = 1.0;
    bool fullScreen_ = false;
    double windowedZoom_ = 1.0;  // to go back to from full screen
    QPoint windowedCorner_;      // in window-system pixels, likewise
    std::optional<double> zoomChosen_;
    std::optional<bool> fullScreenChosen_;
};
