// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "painting_below_one.h"

#include "ratio_painter.h"

#include <QApplication>
#include <QEvent>
#include <QGraphicsEffect>
#include <QPaintEngine>
#include <QPainter>
#include <QRectF>
#include <QRegion>
#include <QWidget>

namespace {

// Paints the window it is set on, children and all, through the painter Qt gives the
// window's paint, scaled by the window's ratio: Qt hands a widget's paint that painter,
// with what scaling it has, as it does when a widget is shown scaled in a graphics view.
// Clicks, keys and accessibility need nothing of it: Qt maps them by the ratio already.
class ScaledPainting final : public QGraphicsEffect {
  public:
    explicit ScaledPainting(QWidget& window) : window_(window) {}

  protected:
    void draw(QPainter* painter) override {
        const double ratio = window_.devicePixelRatioF();
        // What Qt asks to repaint, in device pixels: the painter stays inside it.
        QRegion asked;
        for (const QRect& device : painter->paintEngine()->systemClip()) {
            asked += QRectF(QRectF(device).topLeft() / ratio, QRectF(device).size() / ratio)
                         .toAlignedRect();
        }
        if (asked.isEmpty()) {
            asked = window_.rect();
        }
        painter->save();
        painter->scale(ratio, ratio);
        // Drawn at its own place: Qt puts the region's corner at the offset given.
        window_.render(painter, asked.boundingRect().topLeft(), asked,
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
        painter->restore();
    }

  private:
    QWidget& window_;
};

// Qt paints a child that covers all it paints straight into the window's image, past the
// window's painting, when nothing over it needs a repaint; a child that has an effect, even
// one switched off, it never counts as covering, so it comes through the window's painting.
// Switched off, the effect leaves the child's painting as it is.
class PaintedWithWindow final : public QGraphicsEffect {
  public:
    PaintedWithWindow() { setEnabled(false); }

  protected:
    void draw(QPainter* painter) override { drawSource(painter); }
};

bool CoversWhatItPaints(const QWidget& widget) {
    return widget.testAttribute(Qt::WA_OpaquePaintEvent) || widget.autoFillBackground();
}

// Follows each window as it is shown, where Qt does not scale below 1 itself.
class EachWindowShown final : public QObject {
  public:
    using QObject::QObject;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && watched->isWidgetType()) {
            auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow()) {
                FollowRatioBelowOne(*widget);
            }
        }
        return false;
    }
};

}  // namespace

void FollowRatioBelowOne(QWidget& window) {
    const bool needed = window.devicePixelRatioF() < 1.0 && !QtScalesPaintingBelowOne();
    if (needed == (dynamic_cast<ScaledPainting*>(window.graphicsEffect()) != nullptr)) {
        return;
    }
    // Set or taken off, each effect repaints what it is on (taken off, Qt deletes it).
    window.setGraphicsEffect(needed ? new ScaledPainting(window) : nullptr);
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (child->isWindow()) {
            continue;  // a window of its own
        }
        if (needed && child->graphicsEffect() == nullptr && CoversWhatItPaints(*child)) {
            child->setGraphicsEffect(new PaintedWithWindow);
        } else if (!needed && dynamic_cast<PaintedWithWindow*>(child->graphicsEffect())) {
            child->setGraphicsEffect(nullptr);
        }
    }
}

void FollowRatioBelowOneInEveryWindow() {
    if (QtScalesPaintingBelowOne() || qApp == nullptr) {
        return;
    }
    static EachWindowShown* watch = nullptr;
    if (watch == nullptr) {
        watch = new EachWindowShown(qApp);
        qApp->installEventFilter(watch);
    }
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible()) {
            FollowRatioBelowOne(*window);
        }
    }
}
