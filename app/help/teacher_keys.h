// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include "help_window.h"
#include "table_window.h"
#include "teacher_notice.h"

#include <QImage>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>

class LessonZoom;
class RideRecord;
class QWidget;
class WindowModel;

// The keys that serve the teacher around the lesson, taken before any control sees them
// as the zoom keys are, at any moment (a ride's pumps included), and no others:
// F1 opens the help, Ctrl+Shift+C copies the lesson's picture to the clipboard, Ctrl+S
// saves it as a PNG and Ctrl+Shift+S saves it at three times the resolution. The picture
// is the frame shown when the key is pressed.
//
// The continuous ride's frames are paced by rests of 10 ms pumped from within the start
// button's press, so whatever a pump does pushes every later frame back. The file dialog
// (made and shown) and the writing of a large PNG each take longer than several frames,
// so during that ride the dialog waits until the ride has ended; at rest and while the
// one-second ride waits for "次" (which has no pace to keep) it opens at once.
//
// A short notice beside the window says that a copy or a save was made (or, during that
// ride, that the dialog will come); a failure to save says why in a message box instead.
class TeacherKeys final : public QObject {
    Q_OBJECT
  public:
    // `record`: the ride's numbers the table and graph show (none: no Ctrl+G).
    TeacherKeys(QWidget& window, WindowModel& form, const LessonZoom& zoom,
                const RideRecord* record = nullptr);
    ~TeacherKeys() override;

    // Asks for the file to save to, starting at `suggested`, and calls `chosen` with the
    // path (empty when cancelled). By default a file dialog (the desktop's, where Qt uses
    // it); tests give their own.
    using FileAsker = std::function<void(QWidget& parent, const QString& suggested,
                                         std::function<void(const QString&)> chosen)>;
    void AskFilesWith(FileAsker asker) { askFile_ = std::move(asker); }

    void ShowHelp();
    void ShowTable();
    void CopyPicture();
    void SavePicture(int times);

    HelpWindow* Help() const { return help_; }     // nullptr until first opened
    TableWindow* Table() const { return table_; }  // likewise
    TeacherNotice& Notice() const { return *notice_; }

    // While held (the right-click menu is open), a copy or a save takes the pictures of
    // the frame shown when it was held rather than the frame of that moment.
    void HoldPicture();
    void ReleasePicture();

  signals:
    // A save asked for has ended: written to `path`, or not (`failure` says why; both
    // empty when cancelled).
    void SaveEnded(const QString& path, const QString& failure);

  private:
    bool RideInMotion() const;
    QImage Picture(int times);
    void AskWhereToSave();
    void Save(const QString& path);
    void HelpClosed();
    QWidget& PictureWindow() const;

    QWidget& window_;
    WindowModel& form_;
    const LessonZoom& zoom_;
    const RideRecord* record_;
    QPointer<HelpWindow> help_;
    QPointer<TableWindow> table_;
    QPointer<QWidget> returnTo_;  // the window that was active when the help opened
    QImage toSave_;               // the picture of the key, until its file is chosen
    int savedTimes_ = 1;          // the times the screen's resolution it was asked at
    QString toSaveTitle_;         // the title of the window it shows
    bool holding_ = false;
    QImage held_;       // at the shown resolution
    QImage heldPrint_;  // for printing: drawn at the hold only while the ride moves on
    QPointer<TeacherNotice> notice_;  // a child of the window
    bool asking_ = false;
    QTimer rideEnd_;  // looks out for the ride's end while a save waits for it
    FileAsker askFile_;
};
