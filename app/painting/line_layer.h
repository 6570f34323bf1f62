// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QRect>
#include <QRegion>

#include <vector>

class QPainter;

// A smoothed line with round ends, drawn once onto a transparent layer of its own and
// copied onto the window at every paint. The copy is the same whatever part of the window
// a paint covers; a line drawn straight onto a part is cut at that part's edge and comes
// out a shade different along it. Drawing it once also spares the paints that only pass
// over a line that has not moved.
class LineLayer {
  public:
    // Paints the line from a to b (logical pixels, through pixel centres), `width`
    // logical pixels wide, within `region` (the paint's), drawing it anew only when its
    // ends, colour, width or the painter's device pixel ratio have changed since the last
    // paint. Leaves the painter's own clipping off, as a paint event starts it.
    void Paint(QPainter& painter, const QRegion& region, const QLineF& ends, const QColor& colour,
               double width);

  private:
    // A round end as it falls on the device pixel grid: `phase` is where its middle lies
    // within a device pixel. Drawn once, copied onto every line end of that phase.
    struct RoundEnd {
        QColor colour;
        double width = 0;
        double ratio = 0;
        QPointF phase;
        QImage pixels;  // device pixels, the middle at (margin, margin) + phase
        int margin = 0;
    };

    void Draw(const QLineF& ends, const QColor& colour, double width, double ratio);
    void Wipe();  // clears the pixels of the line drawn last
    void DrawEnd(QPainter& onLayer, const QPointF& end);
    // The part of `part` (logical pixels) that the line drawn last may colour.
    QRect InkWithin(const QRect& part) const;
    const RoundEnd& EndAt(const QPointF& phase);

    QLineF ends_;
    QColor colour_;
    double width_ = 0;
    double ratio_ = 0;  // device pixels per logical pixel of the layer
    QRect area_;        // the window's logical pixels the layer covers
    // The window's device pixel the layer's top left pixel lies on. On the device grid,
    // not at the area's corner, which at a fractional ratio falls within a device pixel:
    // so the line is drawn at its very place on the grid whatever area it needs, and every
    // part of a paint copies the same layer pixel onto the same window pixel.
    QPoint origin_;
    QImage pixels_;  // from the origin over at least the area; transparent outside the line
    std::vector<RoundEnd> roundEnds_;  // the few phases a window's line ends take
};
