// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "control.h"

#include <QLineF>
#include <QRectF>
#include <QRegion>

#include <deque>
#include <map>
#include <vector>

// Where a graphical control is drawn as the model stands now, on the device pixel grid.
class DrawnPlaces {
  public:
    // The logical area the control paints.
    virtual QRectF Covered(const Control& control) const = 0;
    // Where a line's two ends are drawn, before the shift to pixel centres (null for
    // other kinds).
    virtual QLineF DrawnEnds(const Control& control) const = 0;
    // The device pixels a logical pixel the places are on.
    virtual double Ratio() const = 0;

  protected:
    ~DrawnPlaces() = default;
};

// What the window repaints for the writes to its graphical controls (the figure, the
// lines, the labels): the places each control leaves and takes, worked out once a frame
// has written all of them, and no more. The widgets of the windowed controls repaint
// themselves, so writes to those are left out.
class RepaintPlanner {
  public:
    explicit RepaintPlanner(const DrawnPlaces& places) : places_(places) {}

    // Takes every graphical control as painted where it is now: before the first paint,
    // and when the window comes to a screen of another pixel ratio.
    void RecordAll(const std::deque<Control>& controls);

    // A property of a control has been written.
    void Written(const Control& control, Property property);

    // Whether anything written since the last plan waits for one.
    bool HasWrites() const { return !written_.empty(); }

    // The region to repaint for everything written since the last plan. Each control
    // written is taken as painted where it is now.
    QRegion Plan();

    // The logical area a graphical control was last taken as painted in.
    QRectF Painted(const Control& control) const;

  private:
    struct Footprint {
        QRectF area;
        QLineF ends;  // a line's
    };
    struct Write {
        const Control* control;
        bool mustRepaint;  // its caption or visibility changed, whatever its place
    };

    const DrawnPlaces& places_;
    std::map<const Control*, Footprint> painted_;
    std::vector<Write> written_;  // in the order first written
};
