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
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeySequence>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTableView>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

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
                QFont bold;
                bold.setBold(true);
                return bold;
            }
        }
        return QIdentityProxyModel::data(index, role);
    }

  private:
    const RideRecord& record_;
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
    table_->setObjectName(QStringLiteral("table"));
    table_->setAccessibleName(QStringLiteral("表 / Table"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionMode(QAbstractItemView::NoSelection);
    table_->setFocusPolicy(Qt::StrongFocus);
    table_->setCornerButtonEnabled(false);
    table_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    table_->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Room for the mark of the row just filled from the start, so nothing moves when it comes.
    table_->verticalHeader()->setMinimumWidth(
        table_->verticalHeader()->fontMetrics().horizontalAdvance(QStringLiteral("▶")) * 2);
    table_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    // All 21 rows at once, and no more room than they take.
    table_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Maximum);

    formulas_->setChecked(false);  // the class finds it first
    connect(formulas_, &QCheckBox::toggled, graph_, &RideGraph::ShowFormulas);
    // The record changes at most once per second of lesson time; the check boxes of the
    // lesson when the learner changes them.
    connect(&record, &RideRecord::Changed, graph_, qOverload<>(&QWidget::update));
    for (QCheckBox* box : lesson.findChildren<QCheckBox*>()) {
        connect(box, &QCheckBox::toggled, graph_, qOverload<>(&QWidget::update));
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
