// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "image_transfer.h"

#include <QByteArray>
#include <QtGlobal>

namespace {

// Where shared memory starts to cost less than the connection (bench/run.sh: at twice
// the pixels the two are level, at three shared memory takes a fifth less).
constexpr double kSharedMemoryFromRatio = 2.5;

}  // namespace

bool ImagesOverTheConnection(double ratio) {
    return ratio < kSharedMemoryFromRatio;
}

void ChooseImageTransfer(double largestRatio) {
    static const char kNoSharedMemory[] = "QT_XCB_NO_MITSHM";
    if (!qEnvironmentVariableIsSet(kNoSharedMemory) && ImagesOverTheConnection(largestRatio)) {
        qputenv(kNoSharedMemory, QByteArrayLiteral("1"));
    }
}
