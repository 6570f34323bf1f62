// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "ride_graph.h"

#include "ratio_painter.h"

#include "design_colour.h"
#include "lesson_fonts.h"
#include "line_formula.h"
#include "ride_record.h"
#include "window_description.h"
#include "window_model.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr int kSeconds = 20;       // across: the ride's seconds
constexpr int kLengthCm = 1000;    // up: the longest side, the belt
constexpr int kGridCm = 100;       // a grid line every 100 cm
constexpr int kQuantities = 6;     // W, -W, H, -H, L, -L
constexpr float kLabelPoints = 9;  // the lesson's smallest text
constexpr float kTitlePoints = 12;

// Room around the plot, in pixels at ×1: the numbers of the axes, their titles, and the
// quantities' names at the right.
constexpr qreal kLeft = 64, kTop = 16, kRight = 40, kBottom = 52;

const char* const kNames[kQuantities] = {"W", "-W", "H", "-H", "L", "-L"};

// Ridden quantities (even codes) are drawn by the ridden line, the others by the
// remaining one.
bool Ridden(int quantity) {
    return quantity % 2 == 0;
}

QColor Light(const QColor& colour) {
    // Half way to white: still the lesson's colour, but in the background.
    return QColor((colour.red() + 255) / 2, (colour.green() + 255) / 2, (colour.blue() + 255) / 2);
}

// The lesson's colours are bright on its photograph; on white the text takes them darker.
QColor Ink(const QColor& colour) {
    return colour.darker(160);
}

}  // namespace

RideGraph::RideGraph(const RideRecord& record, const WindowModel& form, QWidget* parent)
    : QWidget(parent),
      record_(record),
      form_(form),
      labelFont_(LessonFont(FontDesign{kLabelPoints, false})),
      titleFont_(LessonFont(FontDesign{kTitlePoints, false})),
      labelLine_(QFontMetricsF(labelFont_).height()) {
    setObjectName(QStringLiteral("graph"));
    setAccessibleName(QStringLiteral("グラフ / Graph"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Base);
}

void RideGraph::ShowFormulas(bool on) {
    formulas_ = on;
    Restyle();
}

QSize RideGraph::sizeHint() const {
    return {520, 520};
}

QSize RideGraph::minimumSizeHint() const {
    return {320, 300};
}

QRectF RideGraph::Plot() const {
    return {kLeft, kTop, width() - kLeft - kRight, height() - kTop - kBottom};
}

QPointF RideGraph::At(double second, double cm) const {
    const QRectF plot = Plot();
    return {plot.left() + plot.width() * second / kSeconds,
            plot.bottom() - plot.height() * cm / kLengthCm};
}

std::array<bool, kQuantities> RideGraph::Drawn(bool& checked) const {
    std::array<bool, kQuantities> drawn{};
    checked = false;
    for (int k = 0; k < kQuantities; ++k) {
        drawn[static_cast<std::size_t>(k)] =
            form_.QuantityBox(static_cast<std::int16_t>(k)).Value() == 1;
        checked = checked || drawn[static_cast<std::size_t>(k)];
    }
    if (!checked) {
        drawn.fill(true);  // none checked: all six, lightly
    }
    return drawn;
}

QRectF RideGraph::NameBox(QPointF point) const {
    return {point.x() + 6, point.y() - labelLine_, 40, labelLine_};
}

void RideGraph::RowFilled(int second) {
    // Only the new stretch of each line and its name change, and a formula only when its
    // rounded slope does (rarely after the first seconds): then its label and its line's
    // band, where it was and where it is, and nothing else of the graph.
    const auto& row = record_.Row(second);
    std::array<std::optional<LineFormula>, kQuantities> formulas;
    for (int k = 0; k < kQuantities; ++k) {
        formulas[static_cast<std::size_t>(k)] = FormulaOf(record_, k);
    }
    const std::array<std::optional<LineFormula>, kQuantities> formulasThen = formulasBefore_;
    formulasBefore_ = formulas;
    if (!row.has_value()) {
        Restyle();
        return;
    }
    int before = second - 1;
    while (before >= 0 && !record_.Row(before).has_value()) {
        --before;
    }
    bool checked = false;
    const std::array<bool, kQuantities> drawn = Drawn(checked);
    constexpr qreal kPen = 6;  // the widest pen and dot, with their smoothing
    QRegion changed;           // apart: a pair's two lines are far from each other
    const auto add = [&changed](const QRectF& r) {
        changed += r.toAlignedRect().adjusted(-1, -1, 1, 1);
    };
    for (int k = 0; k < kQuantities; ++k) {
        if (!drawn[static_cast<std::size_t>(k)]) {
            continue;
        }
        const QPointF now = At(second, (*row)[static_cast<std::size_t>(k)]);
        add(NameBox(now));
        add(QRectF(now, now).adjusted(-kPen, -kPen, kPen, kPen));
        if (before >= 0) {
            const QPointF then = At(before, (*record_.Row(before))[static_cast<std::size_t>(k)]);
            add(NameBox(then));
            add(QRectF(then, now).normalized().adjusted(-kPen, -kPen, kPen, kPen));
        }
        // The formulas show only for checked quantities.
        const auto& formula = formulas[static_cast<std::size_t>(k)];
        const auto& formulaThen = formulasThen[static_cast<std::size_t>(k)];
        if (!formulas_ || !checked || formula == formulaThen) {
            continue;
        }
        for (const auto& moved : {formulaThen, formula}) {
            if (moved.has_value()) {
                const QRegion band = BandAround(*moved);
                backgroundChanged_ += band;
                changed += band;
                add(PlaceFormula(*moved, k));
            }
        }
    }
    update(changed);
}

QRegion RideGraph::BandAround(const LineFormula& formula) const {
    // A second a rectangle: a diagonal's bounding box would be most of the graph, and
    // the background's lines are drawn anew over every pixel of the region.
    constexpr int kStep = 1;
    constexpr qreal kHalf = 3.5 + 2;  // half the band's pen, and its smoothing
    QRegion band;
    for (int s = 0; s < kSeconds; s += kStep) {
        const QPointF from = At(s, formula.At(s));
        const QPointF to = At(s + kStep, formula.At(s + kStep));
        band +=
            QRectF(from, to).normalized().adjusted(-kHalf, -kHalf, kHalf, kHalf).toAlignedRect();
    }
    return band;
}

void RideGraph::PaintBackground(QPainter& painter) const {
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF plot = Plot();
    const auto at = [this](double second, double cm) { return At(second, cm); };

    // The grid, and the axes over it.
    painter.setPen(QPen(QColor(215, 215, 215), 1.0));
    for (int s = 1; s < kSeconds; ++s) {
        painter.drawLine(at(s, 0), at(s, kLengthCm));
    }
    for (int cm = kGridCm; cm < kLengthCm; cm += kGridCm) {
        painter.drawLine(at(0, cm), at(kSeconds, cm));
    }
    painter.setPen(QPen(QColor(110, 110, 110), 1.0));
    painter.drawLine(at(kSeconds, 0), at(kSeconds, kLengthCm));
    painter.drawLine(at(0, kLengthCm), at(kSeconds, kLengthCm));
    painter.setPen(QPen(Qt::black, 1.5));
    painter.drawLine(at(0, 0), at(kSeconds, 0));
    painter.drawLine(at(0, 0), at(0, kLengthCm));

    // The numbers of the axes and their titles, in the lesson's face.
    const QFont labelFont = LessonFont(FontDesign{kLabelPoints, false});
    const QFont titleFont = LessonFont(FontDesign{kTitlePoints, false});
    painter.setFont(labelFont);
    const qreal line = QFontMetricsF(labelFont).height();
    for (int s = 0; s <= kSeconds; s += 2) {
        const QPointF foot = at(s, 0);
        painter.drawText(QRectF(foot.x() - 20, foot.y() + 4, 40, line),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(s));
    }
    for (int cm = 0; cm <= kLengthCm; cm += kGridCm) {
        const QPointF side = at(0, cm);
        painter.drawText(QRectF(side.x() - 48, side.y() - line / 2, 42, line),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(cm));
    }
    painter.setFont(titleFont);
    const qreal titleLine = QFontMetricsF(titleFont).height();
    painter.drawText(QRectF(plot.left(), plot.bottom() + line + 6, plot.width(), titleLine),
                     Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("時間（秒）"));
    painter.save();
    painter.translate(4, plot.center().y());
    painter.rotate(-90);
    painter.drawText(QRectF(-plot.height() / 2, 0, plot.height(), titleLine),
                     Qt::AlignHCenter | Qt::AlignTop, QStringLiteral("長さ（cm）"));
    painter.restore();
}

std::vector<RideGraph::FormulaBand> RideGraph::FormulaBands() const {
    std::vector<FormulaBand> bands;
    bool checked = false;
    const std::array<bool, kQuantities> drawn = Drawn(checked);
    for (int k = 0; formulas_ && checked && k < kQuantities; ++k) {
        const std::optional<LineFormula> formula = FormulaOf(record_, k);
        if (!drawn[static_cast<std::size_t>(k)] || !formula.has_value()) {
            continue;
        }
        const QColor colour = DesignColour(Ridden(k) ? form_.riddenLine.Design().colour
                                                     : form_.remainingLine.Design().colour);
        QColor band = Ink(colour);
        band.setAlpha(90);
        bands.push_back({QLineF(At(0, formula->At(0)), At(kSeconds, formula->At(kSeconds))), band,
                         BandAround(*formula)});
    }
    return bands;
}

void RideGraph::PaintFormulaLines(QPainter& painter, const std::vector<FormulaBand>& bands,
                                  const QRect& within) {
    // The formulas' straight lines, wide and light under the recorded points: part of the
    // background, so a second's repaint copies them back exactly as they were.
    painter.setRenderHint(QPainter::Antialiasing);
    for (const FormulaBand& band : bands) {
        if (band.reach.intersects(within)) {
            painter.setPen(QPen(band.colour, 7.0, Qt::SolidLine, Qt::FlatCap));
            painter.drawLine(band.line);
        }
    }
}

QRectF RideGraph::PlaceFormula(const LineFormula& formula, int quantity) const {
    // Ridden lines rise, remaining ones fall: each formula stands above its line, on the
    // side where the line leaves room (left of a rising one, right of a falling one), at
    // three quarters and a quarter of the ride, so a pair's two stay apart.
    const double x = Ridden(quantity) ? kSeconds * 0.75 : kSeconds * 0.25;
    const QPointF anchor = At(x, formula.At(x));
    const QFont titleFont = LessonFont(FontDesign{kTitlePoints, false});
    const QRectF box =
        QFontMetricsF(titleFont).boundingRect(FormulaText(formula)).adjusted(-4, -2, 4, 2);
    constexpr qreal kApart = 6;
    const qreal left = formula.slope >= 0 ? anchor.x() - kApart - box.width() : anchor.x() + kApart;
    return {QPointF(left, anchor.y() - kApart - box.height()), box.size()};
}

void RideGraph::RowsEmptied() {
    // Every point goes, and the formulas' lines with them: the background is drawn again
    // only where those lines lay (at the ride's start, nowhere: one row has no formula).
    bool checked = false;
    const std::array<bool, kQuantities> drawn = Drawn(checked);
    for (int k = 0; formulas_ && checked && k < kQuantities; ++k) {
        const auto& formula = formulasBefore_[static_cast<std::size_t>(k)];
        if (drawn[static_cast<std::size_t>(k)] && formula.has_value()) {
            backgroundChanged_ += BandAround(*formula);
        }
    }
    for (int k = 0; k < kQuantities; ++k) {
        formulasBefore_[static_cast<std::size_t>(k)] = FormulaOf(record_, k);
    }
    update();
}

void RideGraph::Restyle() {
    backgroundStale_ = true;
    update();
}

void RideGraph::paintEvent(QPaintEvent* event) {
    // The grid, the axes and their labels change only with the size and the zoom: drawn
    // once at the device resolution, so that a second's new point costs only the lines.
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (grid_.size() != pixels || grid_.devicePixelRatioF() != ratio) {
        grid_ = QPixmap(pixels);
        grid_.setDevicePixelRatio(ratio);
        QPainter onGrid;
        BeginAtRatio(onGrid, grid_);
        PaintBackground(onGrid);
        backgroundStale_ = true;
    }
    // Where only some formulas' lines moved, only there is the background drawn again: the
    // grid copied back and every line over it, as when drawn whole, a rectangle at a time
    // (a plain rectangle clips a wide smoothed line far more cheaply than a region does).
    // Clipped on whole device pixels only, so at a fractional zoom it is drawn whole.
    if (!backgroundStale_ && !backgroundChanged_.isEmpty()) {
        if (ratio == std::round(ratio)) {
            const std::vector<FormulaBand> bands = FormulaBands();
            QPainter onBackground;
            BeginAtRatio(onBackground, background_);
            for (const QRect& part : backgroundChanged_) {
                onBackground.setClipRect(part);
                onBackground.setCompositionMode(QPainter::CompositionMode_Source);
                onBackground.drawPixmap(
                    part, grid_,
                    QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
                onBackground.setCompositionMode(QPainter::CompositionMode_SourceOver);
                PaintFormulaLines(onBackground, bands, part);
            }
        } else {
            backgroundStale_ = true;
        }
    }
    backgroundChanged_ = QRegion();
    if (backgroundStale_) {
        // The grid as drawn, and the formulas' lines over it when they are shown.
        backgroundStale_ = false;
        background_ = grid_;
        if (formulas_) {
            background_.detach();
            QPainter onBackground;
            BeginAtRatio(onBackground, background_);
            PaintFormulaLines(onBackground, FormulaBands(), rect());
        }
    }
    const QRegion& dirty = event->region();
    QPainter painter(this);
    for (const QRect& part : dirty) {
        painter.drawPixmap(part, background_,
                           QRectF(QPointF(part.topLeft()) * ratio, QSizeF(part.size()) * ratio));
    }
    painter.setRenderHint(QPainter::Antialiasing);
    const auto at = [this](double second, double cm) { return At(second, cm); };
    const QFont& labelFont = labelFont_;
    const QFont& titleFont = titleFont_;

    bool any = false;
    const std::array<bool, kQuantities> quantities = Drawn(any);
    const QColor ridden = DesignColour(form_.riddenLine.Design().colour);
    const QColor remaining = DesignColour(form_.remainingLine.Design().colour);

    painter.setFont(labelFont);
    for (int k = 0; k < kQuantities; ++k) {
        if (!quantities[static_cast<std::size_t>(k)]) {
            continue;
        }
        const bool shown = any;
        const QColor colour = Ridden(k) ? ridden : remaining;
        const QColor drawn = shown ? colour : Light(colour);
        std::vector<QPointF> points;
        for (int s = 0; s < RideRecord::kRows; ++s) {
            const auto& row = record_.Row(s);
            if (row.has_value()) {
                points.push_back(at(s, (*row)[static_cast<std::size_t>(k)]));
            }
        }
        if (points.empty()) {
            continue;
        }
        const std::optional<QPointF> last = points.back();
        // Only the stretches the repaint reaches: a second's new point repaints a small
        // part, and the rest of the line need not be laid out again for it.
        constexpr qreal kReach = 6;  // the widest pen and dot, with their smoothing
        const auto reached = [&dirty](QPointF a, QPointF b) {
            return dirty.intersects(QRectF(a, b)
                                        .normalized()
                                        .adjusted(-kReach, -kReach, kReach, kReach)
                                        .toAlignedRect());
        };
        painter.setPen(QPen(drawn, shown ? 3.0 : 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (std::size_t i = 1; i < points.size(); ++i) {
            if (reached(points[i - 1], points[i])) {
                painter.drawLine(points[i - 1], points[i]);
            }
        }
        painter.setBrush(drawn);
        painter.setPen(Qt::NoPen);
        const qreal dot = shown ? 3.5 : 2.5;
        for (const QPointF& point : points) {
            if (reached(point, point)) {
                painter.drawEllipse(point, dot, dot);
            }
        }
        // The quantity's name beside its newest point (laid out only where repainted).
        if (dirty.intersects(NameBox(*last).toAlignedRect())) {
            painter.setPen(shown ? Ink(colour) : Ink(Light(colour)));
            painter.drawText(NameBox(*last), Qt::AlignLeft | Qt::AlignBottom,
                             QString::fromUtf8(kNames[k]));
        }

        if (!formulas_ || !shown) {
            continue;
        }
        const std::optional<LineFormula> formula = FormulaOf(record_, k);
        if (!formula.has_value()) {
            continue;
        }
        // Laid out again only when the formula or the size changed.
        FormulaLabel& label = labels_[static_cast<std::size_t>(k)];
        if (label.formula != *formula || label.size != size()) {
            label = {*formula, size(), FormulaText(*formula), PlaceFormula(*formula, k)};
        }
        if (!dirty.intersects(label.placed.toAlignedRect())) {
            continue;
        }
        const QRectF& placed = label.placed;
        const QString& text = label.text;
        painter.setFont(titleFont);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 225));
        painter.drawRect(placed);
        painter.setPen(Ink(colour));
        painter.drawText(placed, Qt::AlignCenter, text);
        painter.setFont(labelFont);
    }
}
