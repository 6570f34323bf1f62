#include "lesson_window.h"

#include "continuous_ride.h"
#include "design_colour.h"
#include "face_button.h"
#include "focus_keeper.h"
#include "lesson_fonts.h"
#include "line_layer.h"
#include "number_box.h"
#include "paced_wait.h"
#include "painted_text.h"
#include "pictures.h"
#include "qt_event_pump.h"
#include "stepwise_ride.h"
#include "twips.h"
#include "window_description.h"
#include "window_model.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <future>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>

namespace {

constexpr int kLinePixels = 5;
// How far a point of a line may colour pixels round it, to the left or top and to the
// right or bottom: half the pen, the cap and the smoothing, and on the far side the
// pixel itself and the half-pixel shift of the drawn line.
constexpr double kReachBefore = kLinePixels / 2 + 2;
constexpr double kReachAfter = kReachBefore + 2;

QColor Colour(const Control& control) {
    return DesignColour(control.Design().colour);
}

// The pixels a stretch of a line from a to b may touch: those of both ends, and round
// them the reach of a point.
QRectF StrokeReach(const QPointF& a, const QPointF& b) {
    const QRectF ends = QRectF(a, b).normalized();
    return ends.adjusted(-kReachBefore, -kReachBefore, kReachAfter, kReachAfter);
}

// A slanting line touches a narrow band, not the rectangle around it: the band as strips
// of a few pixel rows, each as wide as the line's reach within those rows, so a frame
// that moves the line repaints only along it. The strips lie on a fixed grid of rows, so
// the bands of a line before and after a move share their rows and unite into no more
// rectangles than the strips of one.
QRegion StrokeBand(const QLineF& line) {
    constexpr std::int32_t kStripRows = 12;
    const QRect whole = StrokeReach(line.p1(), line.p2()).toAlignedRect();
    if (whole.height() <= kStripRows || line.dy() == 0) {
        return QRegion(whole);
    }
    QRegion band;
    const std::int32_t firstRow =
        static_cast<std::int32_t>(std::floor(double(whole.top()) / kStripRows)) * kStripRows;
    for (std::int32_t row = firstRow; row <= whole.bottom(); row += kStripRows) {
        const std::int32_t top = std::max(row, whole.top());
        const std::int32_t end = std::min(row + kStripRows, whole.bottom() + 1);  // past the strip
        // The stretch of the line whose points reach these rows, as parameters along it.
        double t0 = (top - kReachAfter - line.y1()) / line.dy();
        double t1 = (end + kReachBefore - line.y1()) / line.dy();
        if (t0 > t1) {
            std::swap(t0, t1);
        }
        const double xa = line.pointAt(std::clamp(t0, 0.0, 1.0)).x();
        const double xb = line.pointAt(std::clamp(t1, 0.0, 1.0)).x();
        const auto left = static_cast<std::int32_t>(std::floor(std::min(xa, xb) - kReachBefore));
        const auto right = static_cast<std::int32_t>(std::ceil(std::max(xa, xb) + kReachAfter));
        band += QRect(QPoint(std::max(left, whole.left()), top),
                      QPoint(std::min(right, whole.right() + 1) - 1, end - 1));
    }
    return band;
}

}  // namespace

LessonWindow::LessonWindow(WindowModel& form, QtEventPump& pump, TickCounter& counter)
    : form_(form), pump_(pump), counter_(counter) {
    // The pictures are decoded while the widgets are made and their faces loaded.
    std::future<std::pair<QImage, QImage>> decoded = std::async(std::launch::async, [] {
        return std::make_pair(QImage(QString::fromLatin1(pictures::kBackgroundPicture)),
                              QImage(QString::fromLatin1(pictures::kFigurePicture)));
    });
    const ControlDesign& design = window_description::Form();
    setGeometry(PixelRect(design.left, design.top, design.width, design.height));
    setFixedSize(size());
    setWindowTitle(form.Window().Caption());
    setAttribute(Qt::WA_OpaquePaintEvent);  // the picture covers the whole client area
    // The form's own font, which the controls inherit until they get theirs: a number box
    // lays out its empty text as it is made, and would load a face nothing shows for it.
    setFont(LessonFont(design.font));
    CreateWidgets();
    ConnectHandlers();
    ExposePaintedTexts(*this, form_.Controls());
    std::tie(background_, figure_) = decoded.get();
    RecordFootprints();
    form_.SetObserver(this);
    const auto handOver = [this] {
        if (!changed_.empty()) {
            IssueRepaint();
        }
    };
    handOver_.setSingleShot(true);
    handOver_.setInterval(0);
    connect(&handOver_, &QTimer::timeout, this, handOver);
    pump_.BeforeEachPump(handOver);
    widgets_.at(&form_.startButton)->setFocus();
}

LessonWindow::~LessonWindow() {
    pump_.BeforeEachPump(nullptr);
    form_.SetObserver(nullptr);
}

void LessonWindow::CreateWidgets() {
    // Created back to front: a later sibling lies above an earlier one.
    for (const ControlDesign* design : window_description::StackOrder()) {
        Control* control = &ControlOf(*design);
        const QColor colour = DesignColour(design->colour);
        QWidget* widget = nullptr;
        if (design->kind == ControlKind::Button) {
            auto* button = new FaceButton(colour, this);
            button->setText(control->Caption());
            widget = button;
        } else if (design->kind == ControlKind::CheckBox) {
            auto* box = new QCheckBox(control->Caption(), this);
            box->setAutoFillBackground(true);
            QPalette colours = box->palette();
            colours.setColor(QPalette::Window, colour);
            colours.setColor(QPalette::Button, colour);  // the role a button fills with
            box->setPalette(colours);
            box->setChecked(control->Value() == 1);
            widget = box;
        } else {
            auto* box = new NumberBox(colour, this);
            box->ShowProgramText(control->Text());
            widget = box;
        }
        widget->setObjectName(window_description::ObjectName(*design));
        if (design->kind == ControlKind::TextBox) {
            // Buttons and check boxes are known by their captions; a number box by its first text.
            widget->setAccessibleName(control->Text());
        }
        widget->setFont(LessonFont(design->font));
        widget->setGeometry(
            PixelRect(control->Left(), control->Top(), control->Width(), control->Height()));
        widget->setEnabled(control->Enabled());
        widget->setVisible(control->Visible());
        widgets_[control] = widget;
    }
    QWidget* previous = nullptr;
    for (const ControlDesign* design : window_description::TabOrder()) {
        QWidget* widget = widgets_.at(&ControlOf(*design));
        if (previous != nullptr) {
            setTabOrder(previous, widget);
        }
        previous = widget;
    }
    focus_ = std::make_unique<FocusKeeper>(*this, *widgets_.at(&form_.nextButton));
}

Control& LessonWindow::ControlOf(const ControlDesign& design) {
    for (Control& control : form_.Controls()) {
        if (&control.Design() == &design) {
            return control;
        }
    }
    throw std::logic_error(std::string("no control for ") + design.name);
}

void LessonWindow::ConnectHandlers() {
    const auto button = [this](Control& c) { return static_cast<QPushButton*>(widgets_.at(&c)); };
    connect(button(form_.startButton), &QPushButton::clicked, this,
            [this] { StartButtonClick(form_, pump_, counter_); });
    connect(button(form_.stepButton), &QPushButton::clicked, this,
            [this] { StepButtonClick(form_, pump_); });
    connect(button(form_.nextButton), &QPushButton::clicked, this,
            [this] { NextButtonClick(form_); });
    connect(button(form_.endButton), &QPushButton::clicked, this, [this] { EndButtonClick(); });
    for (const auto& [control, widget] : widgets_) {
        Control* model = const_cast<Control*>(control);
        if (auto* box = qobject_cast<QCheckBox*>(widget)) {
            // The learner's toggle changes the value first; the model then runs the
            // box's click handler, which may clear this very box again.
            connect(box, &QCheckBox::clicked, this,
                    [model](bool checked) { model->SetValue(checked ? 1 : 0); });
        } else if (auto* edit = qobject_cast<NumberBox*>(widget)) {
            connect(edit, &QLineEdit::textEdited, this,
                    [model](const QString& text) { model->SetText(text); });
        }
    }
}

QWidget* LessonWindow::WidgetFor(const Control& control) const {
    const auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second;
}

void LessonWindow::ControlChanged(const Control& control, Property property) {
    if (&control == &form_.Window()) {
        if (property == Property::Caption) {
            setWindowTitle(control.Caption());
        }
        return;
    }
    if (window_description::IsWindowed(control.Kind())) {
        ShowProperty(control, property);
        return;
    }
    // A graphical control: its repaint is worked out once the frame has written all of
    // its places, from where it was last painted and where it ends up.
    const bool mustRepaint = property == Property::Caption || property == Property::Visible;
    const auto pending =
        std::find_if(changed_.begin(), changed_.end(),
                     [&control](const ChangedControl& c) { return c.control == &control; });
    if (pending == changed_.end()) {
        changed_.push_back(ChangedControl{&control, mustRepaint});
    } else {
        pending->mustRepaint = pending->mustRepaint || mustRepaint;
    }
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

void LessonWindow::IssueRepaint() {
    // Asked for after the number boxes a frame moved or rewrote have asked for theirs, the
    // repaint comes in one pass of Qt's. Asked for first, Qt paints the window with the
    // boxes on it, then the boxes with the window under them once more.
    handOver_.stop();
    QRegion region;
    for (const ChangedControl& change : std::exchange(changed_, {})) {
        const Control& control = *change.control;
        // Where it was and where it is now, unless it lands on the very pixels it already
        // covers (a move of less than a pixel).
        QRectF& painted = painted_[&control];
        QLineF& ends = ends_[&control];
        const QRectF now = Covered(control);
        const QLineF nowEnds = DrawnEnds(control);
        if (now == painted && nowEnds == ends && !change.mustRepaint) {
            continue;
        }
        if (control.Kind() == ControlKind::Line) {
            region +=
                nowEnds == ends ? StrokeBand(nowEnds) : StrokeBand(ends) + StrokeBand(nowEnds);
        } else if (now.intersects(painted)) {
            // One rectangle round both places: a small move then costs one image sent to
            // the screen, not the three pieces of an overlapping pair.
            region += now.united(painted).toAlignedRect();
        } else {
            region += painted.toAlignedRect();
            region += now.toAlignedRect();
        }
        painted = now;
        ends = nowEnds;
    }
    update(region);
}

void LessonWindow::ShowProperty(const Control& control, Property property) {
    QWidget* widget = widgets_.at(&control);
    switch (property) {
        case Property::Left:
        case Property::Top:
        case Property::Width:
        case Property::Height:
            widget->setGeometry(
                PixelRect(control.Left(), control.Top(), control.Width(), control.Height()));
            break;
        case Property::Caption:
            static_cast<QAbstractButton*>(widget)->setText(control.Caption());
            break;
        case Property::Text:
            static_cast<NumberBox*>(widget)->ShowProgramText(control.Text());
            break;
        case Property::Value:
            static_cast<QCheckBox*>(widget)->setChecked(control.Value() == 1);
            break;
        case Property::Enabled:
            if (!control.Enabled()) {
                focus_->BeforeLeaving(*widget);
            }
            widget->setEnabled(control.Enabled());
            focus_->AfterReturning(*widget);
            break;
        case Property::Visible:
            if (!control.Visible()) {
                focus_->BeforeLeaving(*widget);
            }
            widget->setVisible(control.Visible());
            focus_->AfterReturning(*widget);
            break;
        default:
            break;
    }
}

void LessonWindow::RecordFootprints() {
    paintedRatio_ = devicePixelRatioF();
    for (const Control& control : form_.Controls()) {
        if (!window_description::IsWindowed(control.Kind())) {
            painted_[&control] = Covered(control);
            ends_[&control] = DrawnEnds(control);
        }
    }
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
            return QRectF(GridPoint(control.Left(), control.Top(), dpr), QSizeF(figure_.size()));
        case ControlKind::Line: {
            const QLineF line = DrawnEnds(control);
            return StrokeReach(line.p1(), line.p2());
        }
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
        if (event->region() != QRegion(rect())) {
            update();
        }
    }
    if (!changed_.empty()) {
        // Painted before the frame was handed over (an exposure, say): draw every control
        // where it is now, and let the hand-over repaint where it was.
        IssueRepaint();
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    // The picture one rectangle of the region at a time: within a single clip rectangle
    // it is copied straight, where the whole region would cut it into spans that are
    // shared out among threads at a cost of more than the copying.
    for (const QRect& part : event->region()) {
        painter.setClipRect(part);
        painter.drawImage(QPoint(0, 0), background_);
    }
    painter.setClipping(false);
    for (const ControlDesign* design : window_description::PaintOrder()) {
        const Control& control = ControlOf(*design);
        // Kept up to date by ControlChanged: measuring text anew at every paint would
        // cost more than the frame itself.
        const QRectF area = painted_.at(&control);
        if (control.Visible() && event->region().intersects(area.toAlignedRect())) {
            PaintControl(painter, event->region(), control, area);
        }
    }
}

void LessonWindow::PaintControl(QPainter& painter, const QRegion& region, const Control& control,
                                const QRectF& area) const {
    const ControlDesign& design = control.Design();
    switch (control.Kind()) {
        case ControlKind::Image:
            painter.drawImage(area.topLeft(), figure_);
            break;
        case ControlKind::Line:
            // Through pixel centres, so a level line covers whole pixel rows.
            lines_[&control].Paint(painter, region, DrawnEnds(control).translated(0.5, 0.5),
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
            painter.setPen(palette().color(QPalette::WindowText));
            const QRectF inside =
                design.label == LabelStyle::OpaqueBordered ? area.adjusted(1, 1, -1, -1) : area;
            QPointF origin = inside.topLeft();
            if (design.alignRight) {
                // Measured with its trailing space, which right alignment would drop.
                origin.rx() = inside.right() - caption.width;
            }
            caption.text->draw(&painter, origin);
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

void LessonWindow::EndButtonClick() {
    // Ends at once: a ride waiting in a pump sees it and returns without drawing more.
    if (pump_.ProgramEnded()) {
        return;
    }
    pump_.EndProgram();
    // The one way out (終了, the window closed, an ending signal): what the program keeps is
    // written here.
    hide();
    QCoreApplication::exit(0);
}

void LessonWindow::closeEvent(QCloseEvent* event) {
    EndButtonClick();
    event->accept();
}
