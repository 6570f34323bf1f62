// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "teacher_keys.h"

#include "application_shortcuts.h"
#include "help_window.h"
#include "lesson_picture.h"
#include "lesson_zoom.h"
#include "picture_file.h"
#include "picture_save_dialog.h"
#include "twips.h"
#include "window_model.h"

#include <QApplication>
#include <QClipboard>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QMessageBox>
#include <QWidget>

#include <cmath>
#include <initializer_list>
#include <memory>
#include <utility>

namespace {

constexpr int kPrintTimes = 3;
constexpr int kRideEndLookMs = 50;

// Where the lesson is in the window: at its top left (in full screen the rest is black).
QRect LessonArea(WindowModel& form) {
    const Control& lesson = form.Window();
    return PixelRect(0, 0, lesson.Width(), lesson.Height());
}

void AskWithDialog(QWidget& parent, const QString& suggested,
                   std::function<void(const QString&)> chosen) {
    auto* dialog = new PictureSaveDialog(parent, suggested);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Each way out calls back once: a chosen file, or the dialog closed without one.
    auto answered = std::make_shared<bool>(false);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [chosen, answered](const QString& path) {
                         *answered = true;
                         chosen(path);
                     });
    QObject::connect(dialog, &QDialog::finished, dialog, [chosen, answered](int) {
        if (!*answered) {
            *answered = true;
            chosen(QString());
        }
    });
    // Modal to the lesson only, and without a nested event loop of its own.
    dialog->open();
}

}  // namespace

TeacherKeys::TeacherKeys(QWidget& window, WindowModel& form, const LessonZoom& zoom,
                         const RideRecord* record)
    : window_(window),
      form_(form),
      zoom_(zoom),
      record_(record),
      notice_(new TeacherNotice(window)),
      askFile_(AskWithDialog) {
    const auto key = [this](std::initializer_list<QKeySequence> sequences,
                            std::function<void()> act) {
        AddApplicationShortcuts(window_, sequences, this, act);
    };
    key({QKeySequence(Qt::Key_F1)}, [this] { ShowHelp(); });
    if (record_ != nullptr) {
        key({QKeySequence(Qt::CTRL | Qt::Key_G)}, [this] { ShowTable(); });
    }
    key({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C)}, [this] { CopyPicture(); });
    key({QKeySequence(Qt::CTRL | Qt::Key_S)}, [this] { SavePicture(1); });
    key({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}, [this] { SavePicture(kPrintTimes); });
    rideEnd_.setInterval(kRideEndLookMs);
    connect(&rideEnd_, &QTimer::timeout, this, [this] {
        if (!RideInMotion()) {
            rideEnd_.stop();
            AskWhereToSave();
        }
    });
}

TeacherKeys::~TeacherKeys() {
    delete help_;
    delete table_;
    delete notice_;
}

void TeacherKeys::ShowHelp() {
    if (help_ == nullptr) {
        help_ = new HelpWindow(window_);
        connect(help_, &HelpWindow::Closed, this, &TeacherKeys::HelpClosed);
        // Once the zoom has placed the lesson anew.
        connect(&zoom_, &LessonZoom::Zoomed, help_, &HelpWindow::FollowZoom, Qt::QueuedConnection);
    }
    if (!help_->isVisible()) {
        // The focus goes back where it is in this window when the help closes.
        returnTo_ = QApplication::activeWindow();
    }
    help_->Open();
}

void TeacherKeys::ShowTable() {
    if (record_ == nullptr) {
        return;
    }
    if (table_ == nullptr) {
        table_ = new TableWindow(window_, form_, *record_);
        connect(&zoom_, &LessonZoom::Zoomed, table_, &TableWindow::FollowZoom,
                Qt::QueuedConnection);
    }
    table_->Open();
}

QWidget& TeacherKeys::PictureWindow() const {
    // The picture of the window the teacher is looking at: the table and graph when it is
    // the active one, the lesson otherwise (and always while the lesson's menu holds it).
    if (!holding_ && table_ != nullptr && table_->isVisible() && table_->isActiveWindow()) {
        return *table_;
    }
    return window_;
}

void TeacherKeys::HelpClosed() {
    // The window remembers which of its controls had the focus (or was given it by a
    // ride meanwhile); activated again, it gives it back.
    QWidget* back = returnTo_ != nullptr ? returnTo_.data() : &window_;
    if (back->isVisible()) {
        back->raise();
        back->activateWindow();
    }
    returnTo_ = nullptr;
}

void TeacherKeys::HoldPicture() {
    held_ = LessonPicture(window_, LessonArea(form_), zoom_.ShownZoom(), 1);
    // At rest and while the one-second ride waits nothing moves until the menu is gone:
    // the print's picture is drawn only if it is chosen, after the menu.
    heldPrint_ = RideInMotion()
                     ? LessonPicture(window_, LessonArea(form_), zoom_.ShownZoom(), kPrintTimes)
                     : QImage();
    holding_ = true;
}

void TeacherKeys::ReleasePicture() {
    holding_ = false;
    held_ = QImage();
    heldPrint_ = QImage();
}

QImage TeacherKeys::Picture(int times) {
    if (&PictureWindow() != &window_) {
        // The whole of a window beside the lesson: it has no margins.
        return LessonPicture(PictureWindow(), PictureWindow().rect(), zoom_.ShownZoom(), times);
    }
    if (holding_ && times == 1) {
        return held_;
    }
    if (holding_ && !heldPrint_.isNull()) {
        return heldPrint_;
    }
    return LessonPicture(window_, LessonArea(form_), zoom_.ShownZoom(), times);
}

void TeacherKeys::CopyPicture() {
    QImage picture = Picture(1);
    picture.setDevicePixelRatio(1);
    QApplication::clipboard()->setImage(picture);
    notice_->Tell(QStringLiteral("画像をコピーしました"), QStringLiteral("The picture is copied"));
}

bool TeacherKeys::RideInMotion() const {
    // Both start buttons are disabled through a ride; "次" is shown through the
    // one-second one alone.
    return !form_.startButton.Enabled() && !form_.nextButton.Visible();
}

void TeacherKeys::SavePicture(int times) {
    if (asking_) {
        return;  // one file at a time: the dialog is still open
    }
    toSave_ = Picture(times);
    savedTimes_ = times;
    // Named after the window it shows.
    toSaveTitle_ =
        &PictureWindow() == &window_ ? form_.Window().Caption() : PictureWindow().windowTitle();
    asking_ = true;
    if (RideInMotion()) {
        notice_->Tell(QStringLiteral("走行が終わったら保存先を聞きます"),
                      QStringLiteral("Where to save is asked once the ride has ended"));
        rideEnd_.start();
    } else {
        AskWhereToSave();
    }
}

void TeacherKeys::AskWhereToSave() {
    // A print picture drawn finer than the screen but not as fine as asked says so.
    const double drawn = toSave_.devicePixelRatio() / window_.devicePixelRatioF();
    const QString lowered = savedTimes_ > 1 && drawn < savedTimes_ - 0.005
                                ? QStringLiteral("x%1 (x%2 too large)")
                                      .arg(std::floor(drawn * 100) / 100)
                                      .arg(savedTimes_)
                                : QString();
    const QString suggested =
        SuggestedPicturePath(toSaveTitle_, QDateTime::currentDateTime(), lowered);
    askFile_(window_, suggested, [this](const QString& path) { Save(path); });
}

void TeacherKeys::Save(const QString& path) {
    asking_ = false;
    QImage picture = std::exchange(toSave_, QImage());
    if (path.isEmpty()) {
        emit SaveEnded(QString(), QString());
        return;
    }
    const QString failure = WritePng(std::move(picture), path);
    if (!failure.isEmpty()) {
        auto* message = new QMessageBox(
            QMessageBox::Warning, QStringLiteral("保存できません / Not saved"),
            QStringLiteral(
                "画像を保存できませんでした。\nThe picture could not be saved as\n%1\n\n%2")
                .arg(QDir::toNativeSeparators(path), failure),
            QMessageBox::Ok, &window_);
        message->setObjectName(QStringLiteral("save failure"));
        message->setAttribute(Qt::WA_DeleteOnClose);
        message->open();
    } else {
        notice_->Tell(QStringLiteral("保存しました: ") + QFileInfo(path).fileName(),
                      QStringLiteral("Saved: ") + QFileInfo(path).fileName());
    }
    emit SaveEnded(path, failure);
}
