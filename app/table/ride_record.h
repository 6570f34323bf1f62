// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "frame_drawing.h"
#include "ride_observer.h"

#include <QAbstractTableModel>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>

// The table of a ride, one row per whole second from 0 to 20: the time and the six
// quantity numbers the lesson computed when its time display first read that second (the
// one-second ride: at each step; row 0 is the scene at rest). A row stays empty until the
// ride reaches it; a reset empties them all. Kept whether or not a window shows it, so a
// table opened in mid-ride has the seconds gone by. Qt Core only: tested without a screen.
class RideRecord final : public QAbstractTableModel, public RideObserver {
    Q_OBJECT
  public:
    static constexpr int kRows = 21;    // 0 to 20 seconds
    static constexpr int kColumns = 7;  // the time, then W, -W, H, -H, L, -L
    static constexpr std::int32_t kTenthsPerSecond = 10;

    explicit RideRecord(QObject* parent = nullptr);

    void FrameComputed(std::int32_t tenths, const QuantityNumbers& numbers) override;
    void SceneReset() override;

    // The numbers of second `second`, if the ride has reached it.
    const std::optional<QuantityNumbers>& Row(int second) const;
    int LastFilled() const { return lastFilled_; }  // -1 when no row is filled

    // The table as tab-separated text, its header row first, one line per second (empty
    // cells for the seconds not reached): it pastes into a spreadsheet as a table.
    QString TabSeparated() const;

    static QString Heading(int column);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

  signals:
    // At most once per second of lesson time.
    void RowFilled(int second);
    void Emptied();

  private:
    void CellsChanged(int row);

    std::array<std::optional<QuantityNumbers>, kRows> rows_{};
    int lastFilled_ = -1;
};
