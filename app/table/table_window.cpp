// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "table_window.h"

#include "ride_graph.h"
#include "ride_record.h"
#include "screen_zoom.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeySequence>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStaticText>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <map>

namespace {

constexpr int kGap = 8;  // between the lesson's frame and this window's

// The record's rows as the eye reads them: the row just filled stands out, as the
// teacher's finger on the board would point at it.
class MarkedRows final : public QIdentityProxyModel {
  public:
    MarkedRows(const RideRecord& record, QObject* parent)
        : QIdentityProxyModel(parent), record_(record) {}

    QVariant data(const QModelIndex& index, int role) const override {
        if (index.row() == record_.LastFilled()) {
            if (role == Qt::BackgroundRole) {
                return QColor(255, 236, 150);
            }
            if (role == Qt::FontRole) {
                return QVariant(true);  // bold: the cells' painter takes the view's font
            }
        }
        return QIdentityProxyModel::data(index, role);
    }

  private:
    const RideRecord& record_;
};

// A cell as plain right-aligned digits on its background, each digit drawn from a glyph
// run laid out once: the style's own item painting lays every cell's text out anew, and a
// second's two rows would cost the ride's frames more than the 5 % they may (bench/run.sh,
// the table's own CPU during a ride: 0.16 ms a second's rows laid out, 0.04 ms drawn so).
class NumberCells final : public QStyledItemDelegate {
  public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const QVariant background = index.data(Qt::BackgroundRole);
        if (background.isValid()) {
            painter->fillRect(option.rect, background.value<QColor>());
        }
        const QString text = index.data(Qt::DisplayRole).toString();
        if (text.isEmpty()) {
            return;
        }
        const bool bold = index.data(Qt::FontRole).isValid();
        Glyphs& glyphs = GlyphsFor(option.font, bold);
        painter->setFont(glyphs.font);  // the runs are drawn in the painter's font
        painter->setPen(option.palette.color(QPalette::Text));
        constexpr qreal kPadding = 4;
        qreal x = option.rect.right() + 1 - kPadding;
        const qreal top = option.rect.top() + (option.rect.height() - glyphs.height) / 2;
        for (qsizetype i = text.size() - 1; i >= 0; --i) {
            const Glyph& glyph = glyphs.For(text.at(i));
            x -= glyph.advance;
            painter->drawStaticText(QPointF(x, top), glyph.run);
        }
    }

  private:
    struct Glyph {
        QStaticText run;
        qreal advance = 0;
    };
    // The digits and the minus sign of one font, laid out once each.
    struct Glyphs {
        QFont font;
        qreal height = 0;
        std::map<QChar, Glyph> glyphs;

        const Glyph& For(QChar c) {
            auto found = glyphs.find(c);
            if (found == glyphs.end()) {
                Glyph glyph;
                glyph.run = QStaticText(QString(c));
                glyph.run.setTextFormat(Qt::PlainText);
                glyph.run.prepare(QTransform(), font);
                glyph.advance = QFontMetricsF(font).horizontalAdvance(c);
                found = glyphs.emplace(c, glyph).first;
            }
            return found->second;
        }
    };
    Glyphs& GlyphsFor(const QFont& viewFont, bool bold) const {
        Glyphs& glyphs = bold ? bold_ : regular_;
        QFont font = viewFont;
        font.setBold(bold);
        if (glyphs.font != font || glyphs.height == 0) {
            glyphs.font = font;
            glyphs.height = QFontMetricsF(font).height();
            glyphs.glyphs.clear();
        }
        return glyphs;
    }

    mutable Glyphs regular_;
    mutable Glyphs bold_;
};

}  // namespace

TableWindow::TableWindow(QWidget& lesson, const WindowModel& form, const RideRecord& record)
    : QWidget(&lesson, Qt::Window),
      lesson_(lesson),
      record_(record),
      table_(new QTableView(this)),
      graph_(new RideGraph(record, form, this)),
      formulas_(new QCheckBox(QStringLiteral("式を表示 / Show the formulas"), this)) {
    setObjectName(QStringLiteral("table and graph"));
    setWindowTitle(QStringLiteral("表とグラフ / Table and graph — ") + lesson.windowTitle());
    setAttribute(Qt::WA_DeleteOnClose, false);

    auto* rows = new MarkedRows(record, this);
    rows->setSourceModel(const_cast<RideRecord*>(&record));  // the view only reads it
    table_->setModel(rows);
    table_->setItemDelegate(new NumberCells(table_));
    table_->setObjectName(QStringLiteral("table"));
    table_->setAccessibleName(QStringLiteral("表 / Table"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::StrongFocus);
    table_->setCornerButtonEnabled(false);
    // Sized once, to the headings (wider than any number): measuring the cells anew at
    // every second's row would cost the ride more than the row itself.
    table_->resizeColumnsToContents();
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table_->verticalHeader()->setDefaultSectionSize(table_->fontMetrics().height() + 6);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // All 21 rows at once, measured once: a size that follows the contents would lay the
    // window out anew at every second's row.
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    const QSize whole = table_->sizeHint();
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustIgnored);
    table_->setFixedSize(whole);

    formulas_->setChecked(false);  // the class finds it first
    connect(formulas_, &QCheckBox::toggled, graph_, &RideGraph::ShowFormulas);
    // The record changes at most once per second of lesson time; the check boxes of the
    // lesson when the learner changes them.
    connect(&record, &RideRecord::RowFilled, graph_, &RideGraph::RowFilled);
    connect(&record, &RideRecord::Emptied, graph_, &RideGraph::RowsEmptied);
    for (QCheckBox* box : lesson.findChildren<QCheckBox*>()) {
        connect(box, &QCheckBox::toggled, graph_, &RideGraph::Restyle);
    }

    auto* close = new QPushButton(QStringLiteral("閉じる / Close"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    auto* sides = new QHBoxLayout;
    sides->addWidget(table_, 0, Qt::AlignTop);
    sides->addWidget(graph_, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(formulas_);
    buttons->addStretch();
    buttons->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(sides, 1);
    layout->addLayout(buttons);

    const auto key = [this](const QKeySequence& sequence, void (TableWindow::*act)() const) {
        auto* shortcut = new QShortcut(sequence, this);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this, act);
    };
    key(QKeySequence(QKeySequence::Copy), &TableWindow::CopyTable);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    escape->setContext(Qt::WindowShortcut);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    resize(sizeHint());
}

void TableWindow::CopyTable() const {
    QApplication::clipboard()->setText(record_.TabSeparated());
}

void TableWindow::FitScreen() {
    // The lesson's screen, and so its zoom: Qt's pixels there are the lesson's.
    QScreen* screen = lesson_.screen();
    if (screen == nullptr) {
        return;
    }
    if (windowHandle() != nullptr && windowHandle()->screen() != screen) {
        windowHandle()->setScreen(screen);
    }
    const QRect free = screen->availableGeometry();
    const QSize size = sizeHint().boundedTo(free.size() * 9 / 10);
    resize(size);
    // Beside the lesson where there is room, within the screen either way.
    QPoint corner = lesson_.frameGeometry().bottomLeft() + QPoint(0, kGap);
    if (corner.y() + size.height() > free.bottom()) {
        corner = lesson_.frameGeometry().topRight() + QPoint(kGap, 0);
    }
    corner.setX(std::clamp(corner.x(), free.left(),
                           std::max(free.left(), free.right() + 1 - size.width())));
    corner.setY(std::clamp(corner.y(), free.top(),
                           std::max(free.top(), free.bottom() + 1 - size.height())));
    move(corner);
}

void TableWindow::Open() {
    if (!isVisible()) {
        FitScreen();
        show();
    }
    raise();
    activateWindow();
}

void TableWindow::FollowZoom() {
    if (isVisible()) {
        FitScreen();
        FollowScreenZoom(*this);
    }
}

void TableWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    emit Closed();
}
