#include "ride_graph.h"

#include "design_colour.h"
#include "lesson_fonts.h"
#include "line_formula.h"
#include "ride_record.h"
#include "window_description.h"
#include "window_model.h"

#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <array>
#include <cmath>
#include <optional>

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
    : QWidget(parent), record_(record), form_(form) {
    setObjectName(QStringLiteral("graph"));
    setAccessibleName(QStringLiteral("グラフ / Graph"));
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Base);
}

void RideGraph::ShowFormulas(bool on) {
    formulas_ = on;
    update();
}

QSize RideGraph::sizeHint() const {
    return {520, 520};
}

QSize RideGraph::minimumSizeHint() const {
    return {320, 300};
}

void RideGraph::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    painter.setRenderHint(QPainter::Antialiasing);

    const QRectF plot(kLeft, kTop, width() - kLeft - kRight, height() - kTop - kBottom);
    const auto at = [&plot](double second, double cm) {
        return QPointF(plot.left() + plot.width() * second / kSeconds,
                       plot.bottom() - plot.height() * cm / kLengthCm);
    };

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

    // Which quantities the lesson shows now; none: all six, lightly.
    std::array<bool, kQuantities> checked{};
    bool any = false;
    for (int k = 0; k < kQuantities; ++k) {
        checked[static_cast<std::size_t>(k)] =
            form_.QuantityBox(static_cast<std::int16_t>(k)).Value() == 1;
        any = any || checked[static_cast<std::size_t>(k)];
    }
    const QColor ridden = DesignColour(form_.riddenLine.Design().colour);
    const QColor remaining = DesignColour(form_.remainingLine.Design().colour);

    painter.setFont(labelFont);
    for (int k = 0; k < kQuantities; ++k) {
        const bool shown = checked[static_cast<std::size_t>(k)];
        if (any && !shown) {
            continue;
        }
        const QColor colour = Ridden(k) ? ridden : remaining;
        const QColor drawn = shown ? colour : Light(colour);
        QPainterPath path;
        std::optional<QPointF> last;
        for (int s = 0; s < RideRecord::kRows; ++s) {
            const auto& row = record_.Row(s);
            if (!row.has_value()) {
                continue;
            }
            const QPointF point = at(s, (*row)[static_cast<std::size_t>(k)]);
            if (last.has_value()) {
                path.lineTo(point);
            } else {
                path.moveTo(point);
            }
            last = point;
        }
        if (!last.has_value()) {
            continue;
        }
        painter.setPen(QPen(drawn, shown ? 3.0 : 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
        painter.setBrush(drawn);
        painter.setPen(Qt::NoPen);
        const qreal dot = shown ? 3.5 : 2.5;
        for (int i = 0; i < path.elementCount(); ++i) {
            painter.drawEllipse(QPointF(path.elementAt(i)), dot, dot);
        }
        // The quantity's name beside its newest point.
        painter.setPen(shown ? Ink(colour) : Ink(Light(colour)));
        painter.drawText(QRectF(last->x() + 6, last->y() - line, 40, line),
                         Qt::AlignLeft | Qt::AlignBottom, QString::fromUtf8(kNames[k]));

        if (!formulas_ || !shown) {
            continue;
        }
        const std::optional<LineFormula> formula = FormulaOf(record_, k);
        if (!formula.has_value()) {
            continue;
        }
        painter.setPen(QPen(Ink(colour), 1.5, Qt::DashLine));
        painter.drawLine(at(0, formula->At(0)), at(kSeconds, formula->At(kSeconds)));
        // Ridden lines rise, remaining ones fall: their formulas stand apart, above the
        // line at three quarters and a quarter of the ride.
        const double x = Ridden(k) ? kSeconds * 0.75 : kSeconds * 0.25;
        const QPointF anchor = at(x, formula->At(x));
        const QString text = FormulaText(*formula);
        painter.setFont(titleFont);
        const QRectF box = QFontMetricsF(titleFont).boundingRect(text).adjusted(-4, -2, 4, 2);
        const QRectF placed = box.translated(anchor.x() - box.center().x(),
                                             anchor.y() - titleLine * 0.8 - box.center().y());
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 225));
        painter.drawRect(placed);
        painter.setPen(Ink(colour));
        painter.drawText(placed, Qt::AlignCenter, text);
        painter.setFont(labelFont);
    }
}
