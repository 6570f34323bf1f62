// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>

class QMenu;
class QWidget;
class TeacherKeys;

// The right-click menu of the lesson window: a right click on the window where no control
// is (the picture, the painted texts) opens it; a right click on a control is that
// control's, as it was. Its items are the key rows of the help that have a menu text, in
// the table's order with each key beside it, and each does what its key does: it fires
// the program's own shortcut of that key on the window.
//
// It opens with popup(), never exec(): a ride pumps events from within its button's press,
// and a menu's own event loop would hold the ride's frames while it is open. The picture a
// copy or save of the menu takes is the frame shown as it opened, without the menu.
class LessonMenu final : public QObject {
    Q_OBJECT
  public:
    LessonMenu(QWidget& window, TeacherKeys& keys);
    ~LessonMenu() override;

    QMenu& Menu() const { return *menu_; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Open(const QPoint& global);
    void Choose(int row);

    QWidget& window_;
    TeacherKeys& keys_;
    QMenu* menu_;
};
