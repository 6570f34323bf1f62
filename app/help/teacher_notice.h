// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>
#include <QTimer>

// A word to the teacher after a copy or a save ("画像をコピーしました"): a small window like a
// tool tip beside the lesson window (so never in its picture), that takes neither the focus
// nor a click, gone after two seconds or at the next key or mouse press.
class TeacherNotice final : public QLabel {
    Q_OBJECT
  public:
    explicit TeacherNotice(QWidget& lesson);

    void Tell(const QString& japanese, const QString& english);

    static constexpr int kShownMs = 2000;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Place();
    void Gone();

    QWidget& lesson_;
    QTimer shown_;
};
