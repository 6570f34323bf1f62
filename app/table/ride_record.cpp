// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "ride_record.h"

#include <QStringList>

RideRecord::RideRecord(QObject* parent) : QAbstractTableModel(parent) {}

void RideRecord::FrameComputed(std::int32_t tenths, const QuantityNumbers& numbers) {
    // Only whole seconds are kept, each from the first frame that reads it: the continuous
    // ride shows a second for two or three frames, and the table changes once per second.
    if (tenths < 0 || tenths % kTenthsPerSecond != 0) {
        return;
    }
    const std::int32_t second = tenths / kTenthsPerSecond;
    if (second >= kRows || rows_[static_cast<std::size_t>(second)].has_value()) {
        return;
    }
    rows_[static_cast<std::size_t>(second)] = numbers;
    const int before = lastFilled_;
    lastFilled_ = static_cast<int>(second);
    if (before >= 0) {
        CellsChanged(before);  // no longer the row just filled
    }
    CellsChanged(lastFilled_);
    emit RowFilled(lastFilled_);
}

void RideRecord::CellsChanged(int row) {
    // Cell by cell: a table view repaints a single changed cell alone, but the whole table
    // for a range of them, which would cost the ride's frames a whole repaint a second.
    for (int column = 0; column < kColumns; ++column) {
        emit dataChanged(index(row, column), index(row, column));
    }
}

void RideRecord::SceneReset() {
    beginResetModel();
    rows_.fill(std::nullopt);
    lastFilled_ = -1;
    endResetModel();
    emit Emptied();
}

const std::optional<QuantityNumbers>& RideRecord::Row(int second) const {
    return rows_.at(static_cast<std::size_t>(second));
}

QString RideRecord::Heading(int column) {
    static const char* const kHeadings[kColumns] = {"時間（秒）", "W（cm）", "-W（cm）", "H（cm）",
                                                    "-H（cm）",   "L（cm）", "-L（cm）"};
    return QString::fromUtf8(kHeadings[column]);
}

QString RideRecord::TabSeparated() const {
    QStringList lines;
    QStringList cells;
    for (int column = 0; column < kColumns; ++column) {
        cells << Heading(column);
    }
    lines << cells.join(QLatin1Char('\t'));
    for (int second = 0; second < kRows; ++second) {
        cells.clear();
        cells << QString::number(second);
        const std::optional<QuantityNumbers>& row = Row(second);
        for (std::size_t k = 0; k < QuantityNumbers().size(); ++k) {
            cells << (row.has_value() ? QString::number((*row)[k]) : QString());
        }
        lines << cells.join(QLatin1Char('\t'));
    }
    // Every line ends, as a spreadsheet writes its own.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

int RideRecord::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kRows;
}

int RideRecord::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : kColumns;
}

QVariant RideRecord::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) {
        return {};
    }
    const int second = index.row();
    const std::optional<QuantityNumbers>& row = Row(second);
    switch (role) {
        case Qt::DisplayRole:
        case Qt::AccessibleTextRole:
            if (index.column() == 0) {
                return QString::number(second);
            }
            if (row.has_value()) {
                return QString::number((*row)[static_cast<std::size_t>(index.column() - 1)]);
            }
            return QString();
        case Qt::TextAlignmentRole:
            return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
        default:
            return {};
    }
}

QVariant RideRecord::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal) {
        if (role != Qt::DisplayRole && role != Qt::AccessibleTextRole) {
            return {};
        }
        return section >= 0 && section < kColumns ? Heading(section) : QVariant();
    }
    // The rows' headers: a screen reader reads the second; the eye has it in the first
    // column already. They never change, so a new row never measures the headers anew.
    if (role == Qt::AccessibleTextRole) {
        return QString::number(section) + QStringLiteral("秒");
    }
    if (role == Qt::DisplayRole) {
        return QString();
    }
    return {};
}
