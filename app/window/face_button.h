#pragma once

#include <QColor>
#include <QPushButton>

// A push button whose whole face is filled with its background colour, with a raised
// edge that sinks while it is held down. Enter presses it as Space does, once however long
// either is held.
class FaceButton final : public QPushButton {
    Q_OBJECT
  public:
    FaceButton(const QColor& face, QWidget* parent);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    QColor face_;
};
