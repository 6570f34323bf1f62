// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

class QCheckBox;
class QTableView;
class RideGraph;
class RideRecord;
class WindowModel;

// 「表とグラフ / Table and graph」: the ride's quantities second by second as a table, and
// the same as a graph, filled as the ride goes. A window of its own beside the lesson,
// never modal, closed with Esc or its close button; on the lesson's screen, so at the
// lesson's zoom. Ctrl+C copies the table as tab-separated text with its header row.
class TableWindow final : public QWidget {
    Q_OBJECT
  public:
    TableWindow(QWidget& lesson, const WindowModel& form, const RideRecord& record);

    // Shows it on the lesson's screen, beside the lesson, and raises it.
    void Open();
    // The lesson's screen is at another zoom: the window follows it, fitted to the screen.
    void FollowZoom();
    void CopyTable() const;

    QTableView& Table() const { return *table_; }
    RideGraph& Graph() const { return *graph_; }
    QCheckBox& FormulaSwitch() const { return *formulas_; }

  signals:
    void Closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void FitScreen();

    QWidget& lesson_;
    const RideRecord& record_;
    QTableView* table_;
    RideGraph* graph_;
    QCheckBox* formulas_;
};
