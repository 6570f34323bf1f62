#pragma once

#include <QWidget>

class RideRecord;
class WindowModel;

// The graph of the ride's table: time (0 to 20 s) across, length (0 to 1000 cm) up, a grid
// line every second and every 100 cm. Each quantity checked in the lesson shows its
// recorded points joined, in the colour of the lesson's line that draws it; with none
// checked, all six in light colours. With the formulas on, each checked quantity's
// formula stands beside its line, and the straight line it describes is drawn through.
// Painted anew from the record whenever it shows, at the window's device resolution.
class RideGraph final : public QWidget {
    Q_OBJECT
  public:
    RideGraph(const RideRecord& record, const WindowModel& form, QWidget* parent = nullptr);

    void ShowFormulas(bool on);
    bool FormulasShown() const { return formulas_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    const RideRecord& record_;
    const WindowModel& form_;
    bool formulas_ = false;
};
