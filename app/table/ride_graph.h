// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "line_formula.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QPixmap>
#include <QRectF>
#include <QRegion>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QPainter;

class RideRecord;
class WindowModel;

// The graph of the ride's table: time (0 to 20 s) across, length (0 to 1000 cm) up, a grid
// line every second and every 100 cm. Each quantity checked in the lesson shows its
// recorded points joined, in the colour of the lesson's line that draws it; with none
// checked, all six in light colours. With the formulas on, each checked quantity's
// formula stands beside its line, and the straight line it describes lies under it.
// Painted anew from the record whenever it shows, at the window's device resolution.
class RideGraph final : public QWidget {
    Q_OBJECT
  public:
    RideGraph(const RideRecord& record, const WindowModel& form, QWidget* parent = nullptr);

    void ShowFormulas(bool on);
    bool FormulasShown() const { return formulas_; }

    // The record's row `second` was just filled: repaints what it changed.
    void RowFilled(int second);
    // The record's rows were all emptied: repaints the whole graph.
    void RowsEmptied();
    // The lesson's check boxes or the formulas' switch changed: paints everything anew.
    void Restyle();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRectF Plot() const;                         // the axes' rectangle
    QPointF At(double second, double cm) const;  // a point of the graph in the widget
    void PaintBackground(QPainter& painter) const;
    struct FormulaBand {  // a formula's straight line, as the background draws it
        QLineF line;
        QColor colour;
        QRegion reach;  // where its pen and smoothing may touch
    };
    std::vector<FormulaBand> FormulaBands() const;  // the shown formulas' lines, in order
    // Those of `bands` that reach `within`, over what is there.
    static void PaintFormulaLines(QPainter& painter, const std::vector<FormulaBand>& bands,
                                  const QRect& within);
    // Which quantities are drawn, and whether as checked (else all six, lightly).
    std::array<bool, 6> Drawn(bool& checked) const;
    QRectF NameBox(QPointF point) const;  // where a quantity's name stands beside a point
    QRectF PlaceFormula(const LineFormula& formula, int quantity) const;
    // Where a formula's straight line and its smoothing lie, a rectangle a second.
    QRegion BandAround(const LineFormula& formula) const;

    const RideRecord& record_;
    const WindowModel& form_;
    // Pixel-sized, so the same at every zoom: made and measured once, not at every paint.
    const QFont labelFont_;  // the axes' numbers and the quantities' names
    const QFont titleFont_;  // the axes' titles and the formulas
    const qreal labelLine_;  // the height of a line of labelFont_
    bool formulas_ = false;
    QPixmap grid_;        // the grid and the axes at the device resolution
    QPixmap background_;  // that, and the formulas' lines when shown
    std::array<std::optional<LineFormula>, 6> formulasBefore_;  // as of the last row
    bool backgroundStale_ = true;
    QRegion backgroundChanged_;  // where the formulas' lines moved since it was drawn
    struct FormulaLabel {        // a formula as last laid out beside its line
        LineFormula formula{0, 0};
        QSize size;
        QString text;
        QRectF placed;
    };
    std::array<FormulaLabel, 6> labels_;
};
