// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "lesson_process.h"

#include "design_points.h"
#include "pictures.h"
#include "screen_probe.h"
#include "wait_until.h"

#include <sys/prctl.h>

#include <csignal>

namespace {

const QString kTitle = QStringLiteral("比例と反比例");
const QColor kYellow(255, 255, 0);

}  // namespace

LessonProcess::LessonProcess(XSession& x)
    : x_(x),
      figure_(QImage(QString::fromLatin1(pictures::kFigurePicture))
                  .convertToFormat(QImage::Format_RGB32)) {
    program_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Ends with the test even when the test itself is killed, so that no stray window of
    // the same title is left for the next test to find.
    program_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

LessonProcess::~LessonProcess() {
    if (program_.state() != QProcess::NotRunning) {
        program_.kill();
        program_.waitForFinished();
    }
}

QString LessonProcess::Start() {
    if (!x_.Connected()) {
        return QStringLiteral("these tests need a real X server (DISPLAY)");
    }
    program_.start(QStringLiteral(ESCALATOR_EXE), {});
    if (!program_.waitForStarted()) {
        return QStringLiteral("the program did not start");
    }
    window_ = x_.WaitForWindow(kTitle, 10000);
    if (window_ == 0) {
        return QStringLiteral("the lesson window did not appear");
    }
    // Mapped is not yet painted: the black caption shows the window drawn and waiting.
    if (!WaitUntil([this] { return ShowsEnabled(window_description::kStartButtonName); })) {
        return QStringLiteral("the start button was never shown enabled");
    }
    return QString();
}

void LessonProcess::ClickControl(const char* name, std::int16_t index) {
    Click(DesignCentre(name, index));
}

bool LessonProcess::ShowsEnabled(const char* button) {
    // Inside the focus frame, where only the caption is drawn on the face.
    const QImage caption = x_.Grab(window_, DesignRect(button).adjusted(6, 6, -6, -6));
    for (int y = 0; y < caption.height(); ++y) {
        for (int x = 0; x < caption.width(); ++x) {
            const QColor c = caption.pixelColor(x, y);
            if (c.red() < 64 && c.green() < 64 && c.blue() < 64) {
                return true;
            }
        }
    }
    return false;
}

bool LessonProcess::NextShown() {
    return LooksLike(PixelAt(NextButtonFace()), kYellow, 8);
}

bool LessonProcess::FigureWholeAt(QPoint corner) {
    const QImage shown = x_.Grab(window_, QRect(corner, figure_.size()));
    return !shown.isNull() && DifferingPixels(shown, QPoint(0, 0), figure_) == 0;
}
