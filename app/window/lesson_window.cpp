// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "lesson_window.h"

#include "control_widgets.h"
#include "controls_in_order.h"
#include "design_colour.h"
#include "figure_picture.h"
#include "lesson_fonts.h"
#include "line_layer.h"
#include "line_reach.h"
#include "painted_text.h"
#include "painted_text_accessible.h"
#include "pictures_at.h"
#include "qt_event_pump.h"
#include "twips.h"
#include "window_description.h"
#include "window_model.h"

#include <QCloseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

QColor Colour(const Control& control) {
    return DesignColour(control.Design().colour);
}

}  // namespace

LessonWindow::LessonWindow(WindowModel& form, QtEventPump& pump)
    : form_(form),
      pump_(pump),
      paintOrder_(ControlsInOrder(form, window_description::PaintOrder())),
      planner_(*this) {
    // First of all: Qt keeps the first accessible interface it makes for an object, and
    // Qt 6.8 (unlike 6.4) already makes the window's while its title is set and its
    // widgets are made, which without our factory would be a plain client area that knows
    // nothing of the painted texts.
    InstallLessonAccessibility();
    // The pictures are taken at the first paint, at the ratio it paints at: the program
    // starts decoding or drawing them for that ratio before it makes the window (main.cpp),
    // and a zoomed start needs none at the ratio the window is made at.
    const ControlDesign& design = window_description::Form();
    setGeometry(PixelRect(design.left, design.top, design.width, design.height));
    setFixedSize(size());
    lesson_ = rect();
    setWindowTitle(form.Window().Caption());
    setAttribute(Qt::WA_OpaquePaintEvent);  // the picture covers the whole client area
    // The form's own font, which the controls inherit until they get theirs: a number box
    // lays out its empty text as it is made, and would load a face nothing shows for it.
    setFont(LessonFont(design.font));
    widgets_ = std::make_unique<ControlWidgets>(*this, form_);
    ExposePaintedTexts(*this, form_.Controls());
    RecordFootprints();
    form_.SetObserver(this);
    const auto handOver = [this] {
        if (planner_.HasWrites()) {
            HandOverRepaint();
        }
        widgetsWritten_ = QRegion();
    };
    handOver_.setSingleShot(true);
    handOver_.setInterval(0);
    connect(&handOver_, &QTimer::timeout, this, handOver);
    pump_.BeforeEachPump(handOver);
    WidgetFor(form_.startButton)->setFocus();
}

LessonWindow::~LessonWindow() {
    pump_.BeforeEachPump(nullptr);
    form_.SetObserver(nullptr);
}

QWidget* LessonWindow::WidgetFor(const Control& control) const {
    return widgets_->WidgetFor(control);
}

void LessonWindow::ControlChanged(const Control& control, Property property) {
    if (&control == &form_.Window()) {
        if (property == Property::Caption) {
            setWindowTitle(control.Caption());
        }
        return;
    }
    if (window_description::IsWindowed(control.Kind())) {
        // Where the widget was and is: see HandOverRepaint.
        QWidget* widget = WidgetFor(control);
        if (widget->isVisible()) {
            widgetsWritten_ += widget->geometry();
        }
        widgets_->ReflectProperty(control, property);
        if (widget->isVisible()) {
            widgetsWritten_ += widget->geometry();
        }
        return;
    }
    // A graphical control: its repaint is worked out once the frame has written all of
    // its places.
    planner_.Written(control, property);
    if (!handOver_.isActive()) {
        // A ride hands the frame over as it next pumps events, and stops this timer; a
        // change made outside a ride (a click's handler) is handed over when it fires. A
        // timer rather than a posted call: posting wakes the event loop once more a frame.
        handOver_.start();
    }
    if (property == Property::Caption) {
        AnnouncePaintedText(*this, control);
    }
}

void LessonWindow::HandOverRepaint() {
    // Asked for after the number boxes a frame moved or rewrote have asked for theirs, the
    // repaint comes in one pass of Qt's. Asked for first, Qt paints the window with the
    // boxes on it, then the boxes with the window under them once more.
    // Qt paints the window's own region in a pass of its own when it meets nothing the
    // widgets moved or rewrote ask for (the window is opaque), and then those; taking in
    // where they were and are, the window and they come in one pass. Those pixels are
    // painted either way.
    handOver_.stop();
    QRegion region = planner_.Plan();
    if (!region.isEmpty()) {
        region += widgetsWritten_;
    }
    widgetsWritten_ = QRegion();
    update(region);
}

void LessonWindow::RecordFootprints() {
    paintedRatio_ = devicePixelRatioF();
    glyphs_.Clear();
    planner_.RecordAll(form_.Controls());
}

QLineF LessonWindow::DrawnEnds(const Control& control) const {
    if (control.Kind() != ControlKind::Line) {
        return QLineF();
    }
    const double dpr = devicePixelRatioF();
    return QLineF(GridPoint(control.X1(), control.Y1(), dpr),
                  GridPoint(control.X2(), control.Y2(), dpr));
}

QRect LessonWindow::Footprint(const Control& control) const {
    return Covered(control).toAlignedRect();
}

QRectF LessonWindow::Covered(const Control& control) const {
    const double dpr = devicePixelRatioF();
    switch (control.Kind()) {
        case ControlKind::Image:
            // The figure picture's size at every ratio.
            return QRectF(GridPoint(control.Left(), control.Top(), dpr),
                          QSizeF(kFigureWidth, kFigureHeight));
        case ControlKind::Line:
            return LineRepaintArea(DrawnEnds(control), dpr);
        case ControlKind::Label: {
            if (!control.Design().autoSize) {
                return GridRect(control.Left(), control.Top(), control.Width(), control.Height(),
                                dpr);
            }
            const QFontMetrics metrics(LessonFont(control.Design().font));
            return QRectF(GridPoint(control.Left(), control.Top(), dpr),
                          QSizeF(LaidOut(control).width, metrics.height()));
        }
        default:
            return QRectF();
    }
}

void LessonWindow::paintEvent(QPaintEvent* event) {
    if (devicePixelRatioF() != paintedRatio_) {
        // On a screen of another pixel ratio every place moves onto that screen's grid.
        RecordFootprints();
        // What was drawn for the ratio painted before is not shown until a zoom returns
        // there. Only once painted: the pictures for the ratio a lesson starts at may be
        // drawn before the window first paints.
        KeepPicturesOnlyAt(paintedRatio_);
        if (event->region() != QRegion(rect())) {
            update();
        }
    }
    if (picturesRatio_ != paintedRatio_) {
        background_ = DevicePicture(BackgroundAt(paintedRatio_));
        figure_ = DevicePicture(FigureAt(paintedRatio_));
        picturesRatio_ = paintedRatio_;
    }
    if (planner_.HasWrites()) {
        // Painted before the frame was handed over (an exposure, say): draw every control
        // where it is now, and let the hand-over repaint where it was.
        HandOverRepaint();
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // Full screen: the lesson at the top left, black round it, which a projector shows as no
    // light at all.
    background_.Paint(painter, QPointF(0, 0), event->region() & lesson_);
    for (const QRect& part : event->region() - lesson_) {
        painter.fillRect(part, Qt::black);
    }
    for (const Control* control : paintOrder_) {
        // Where the last hand-over took it to be: measuring text anew at every paint
        // would cost more than the frame itself.
        const QRectF area = planner_.Painted(*control);
        if (control->Visible() && event->region().intersects(area.toAlignedRect())) {
            PaintControl(painter, event->region(), *control, area);
        }
    }
}

void LessonWindow::PaintControl(QPainter& painter, const QRegion& region, const Control& control,
                                const QRectF& area) const {
    const ControlDesign& design = control.Design();
    switch (control.Kind()) {
        case ControlKind::Image:
            figure_.Paint(painter, area.topLeft(), region);
            break;
        case ControlKind::Line:
            // Through pixel centres, so a level line covers whole pixel rows.
            lines_[&control].Paint(painter, region,
                                   DrawnEnds(control).translated(kToPixelCentres, kToPixelCentres),
                                   Colour(control), kLinePixels);
            break;
        case ControlKind::Label: {
            if (design.label == LabelStyle::OpaqueFace) {
                painter.fillRect(area, palette().color(QPalette::Button));
            } else if (design.label == LabelStyle::OpaqueBordered) {
                // The border filled, not stroked, so it stays whole device pixels wide.
                const double dpr = devicePixelRatioF();
                const double edge = std::max(1.0, std::round(dpr)) / dpr;
                painter.fillRect(area, QColor(0, 0, 0));
                painter.fillRect(area.adjusted(edge, edge, -edge, -edge), Colour(control));
            }
            const LaidOutCaption& caption = LaidOut(control);
            const QColor ink = palette().color(QPalette::WindowText);
            painter.setPen(ink);
            const QRectF inside =
                design.label == LabelStyle::OpaqueBordered ? area.adjusted(1, 1, -1, -1) : area;
            QPointF origin = inside.topLeft();
            if (design.alignRight) {
                // Measured with its trailing space, which right alignment would drop.
                origin.rx() = inside.right() - caption.width;
            }
            // Large text (the time display from two and a half device pixels a pixel on)
            // from glyphs filled once.
            if (!GlyphPictures::Outlined(caption.text->font(), devicePixelRatioF()) ||
                !glyphs_.Draw(painter, *caption.text, origin, ink)) {
                caption.text->draw(&painter, origin);
            }
            break;
        }
        default:
            break;
    }
}

const LessonWindow::LaidOutCaption& LessonWindow::LaidOut(const Control& label) const {
    LaidOutCaption& laidOut = captions_[&label];
    if (laidOut.text == nullptr || laidOut.caption != label.Caption()) {
        laidOut.caption = label.Caption();
        laidOut.text =
            std::make_unique<QTextLayout>(laidOut.caption, LessonFont(label.Design().font));
        laidOut.text->setCacheEnabled(true);
        laidOut.text->beginLayout();
        const QTextLine line = laidOut.text->createLine();
        laidOut.text->endLayout();
        // Rounded as the font's own measure of the text rounds it.
        laidOut.width = qRound(line.horizontalAdvance());
    }
    return laidOut;
}

void LessonWindow::WhenClosed(std::function<void()> handler) {
    closed_ = std::move(handler);
}

void LessonWindow::closeEvent(QCloseEvent* event) {
    if (closed_) {
        closed_();
    }
    event->accept();
}
