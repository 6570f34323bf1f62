// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// Starts the lesson program as main.cpp does, at zoom 1 in a window or in full screen
// (--fullscreen), and once its first frame is on the X server saves the print picture
// (Ctrl+Shift+S; --times N for another resolution, 1 for Ctrl+S) into a temporary
// folder. Prints the picture's size ("picture=WxH"), the times the screen's resolution it
// was drawn at ("times="), the peak resident memory before the save
// ("peak_rss_before_kb=") and after it ("peak_rss_kb=").
#include "first_frame.h"
#include "image_transfer.h"
#include "lesson_program.h"
#include "start_ratio.h"

#include <QApplication>
#include <QImageReader>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <cstdio>

int main(int argc, char* argv[]) {
    ChooseImageTransfer(StartRatio(1.0));
    QApplication app(argc, argv);
    PrepareApplication();
    const QStringList arguments = QCoreApplication::arguments();
    const bool fullScreen = arguments.contains(QStringLiteral("--fullscreen"));
    const int at = static_cast<int>(arguments.indexOf(QStringLiteral("--times")));
    const int times = at >= 0 && at + 1 < arguments.size() ? arguments.at(at + 1).toInt() : 3;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("print.png"));
    LessonProgram program;
    program.zoom.Start(nullptr, 1.0, fullScreen);
    program.teacherKeys.AskFilesWith(
        [path](QWidget&, const QString& suggested, std::function<void(const QString&)> chosen) {
            std::printf("suggested=%s\n", qPrintable(suggested));
            chosen(path);
        });
    QObject::connect(&program.teacherKeys, &TeacherKeys::SaveEnded, &app,
                     [&program](const QString& saved, const QString& failure) {
                         const QSize size = QImageReader(saved).size();
                         std::printf("picture=%dx%d\nfailure=%s\npeak_rss_kb=%lld\n", size.width(),
                                     size.height(), qPrintable(failure),
                                     static_cast<long long>(PeakResidentKilobytes()));
                         std::printf("rss_kb=%lld\n", static_cast<long long>(ResidentKilobytes()));
                         std::printf("times=%g\n",
                                     size.width() / (program.window.devicePixelRatioF() * 851));
                         std::fflush(stdout);
                         QCoreApplication::quit();
                     });
    new FirstFrameWatch(program.window, [&program, times] {
        QTimer::singleShot(300, [&program, times] {
            std::printf("window=%dx%d\npeak_rss_before_kb=%lld\n", program.window.width(),
                        program.window.height(), static_cast<long long>(PeakResidentKilobytes()));
            program.teacherKeys.SavePicture(times);
        });
    });
    program.zoom.Show();
    return QApplication::exec();
}
