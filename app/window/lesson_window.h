// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "control.h"
#include "device_picture.h"
#include "glyph_pictures.h"
#include "line_layer.h"
#include "repaint_planner.h"

#include <QImage>
#include <QLineF>
#include <QRect>
#include <QRectF>
#include <QRegion>
#include <QTextLayout>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <vector>

class ControlWidgets;
class WindowModel;
class QtEventPump;

// The lesson window on the screen: a view of the control model. It paints the picture
// and the graphical controls itself, shows the buttons, check boxes and number boxes as
// widgets, and has Qt repaint only what its planner finds a write to the model changed.
class LessonWindow final : public QWidget, private ControlObserver, private DrawnPlaces {
    Q_OBJECT
  public:
    LessonWindow(WindowModel& form, QtEventPump& pump);
    ~LessonWindow() override;

    // What closing the window does.
    void WhenClosed(std::function<void()> handler);

    // The widget that shows a windowed control (nullptr for a graphical one).
    QWidget* WidgetFor(const Control& control) const;

    // The pixels a graphical control covers as it is now.
    QRect Footprint(const Control& control) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

  private:
    void ControlChanged(const Control& control, Property property) override;
    void PaintControl(QPainter& painter, const QRegion& region, const Control& control,
                      const QRectF& area) const;
    void RecordFootprints();
    // The one place the repaint of the graphical controls written since the last
    // hand-over goes to Qt.
    void HandOverRepaint();
    QRectF Covered(const Control& control) const override;
    QLineF DrawnEnds(const Control& control) const override;
    double Ratio() const override { return devicePixelRatioF(); }

    // A label's caption shaped once per change of text: shaping it at every paint would
    // cost more than the rest of the frame.
    struct LaidOutCaption {
        QString caption;
        std::unique_ptr<QTextLayout> text;  // one line
        int width = 0;                      // with trailing spaces, which right alignment keeps
    };
    const LaidOutCaption& LaidOut(const Control& label) const;

    WindowModel& form_;
    QtEventPump& pump_;
    DevicePicture background_;  // both for picturesRatio_
    DevicePicture figure_;
    double picturesRatio_ = 0;  // none taken yet
    QRect lesson_;              // where the lesson is in the window: all of it, but in full screen
    std::vector<Control*> paintOrder_;  // back to front
    std::unique_ptr<ControlWidgets> widgets_;
    mutable std::map<const Control*, LaidOutCaption> captions_;
    mutable std::map<const Control*, LineLayer> lines_;
    mutable GlyphPictures glyphs_;  // of the large texts, at the ratio last painted
    RepaintPlanner planner_;
    QRegion widgetsWritten_;   // the places of the widgets written since the last hand-over
    double paintedRatio_ = 1;  // the planner's places are on this device pixel ratio's grid
    QTimer handOver_;          // hands over what was written outside a ride
    std::function<void()> closed_;
};
