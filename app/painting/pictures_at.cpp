// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "pictures_at.h"

#include "background_layout.h"
#include "background_picture.h"
#include "figure_picture.h"
#include "pictures.h"

#include <QLoggingCategory>
#include <QString>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

namespace {

// QT_LOGGING_RULES="escalator.pictures.debug=true" shows each drawing as it is made.
Q_LOGGING_CATEGORY(lcPictures, "escalator.pictures", QtWarningMsg)

struct PicturePair {
    QImage background;
    QImage figure;
};

// The pictures' sizes in device pixels at a ratio: ratios that give the same sizes give
// the same pictures. Qt may paint at a ratio a little off the zoom asked for (1.199997 for
// 1.2), which must find the pictures drawn ahead for 1.2.
using DeviceSizes = std::tuple<int, int, int, int>;  // background, then figure: w, h

DeviceSizes SizesAt(double ratio) {
    // Rounded as the drawings round them.
    const auto scaled = [ratio](int pixels) { return qRound(pixels * ratio); };
    return {scaled(background_layout::kWidth), scaled(background_layout::kHeight),
            scaled(kFigureWidth), scaled(kFigureHeight)};
}

// What a drawing on the picture threads is given, all made on the GUI thread, as plain
// data: the ratio and the outlines of the background's texts. The threads may touch their
// own images, the painters on them, and this, its outlines only to copy them whole (the
// drawing paints copies of its own, as drawing a path writes caches its copies share);
// nothing else of Qt's GUI state: no font made or measured, no screen, no high-DPI factor
// (the zoom changes those on the GUI thread). A painter on an image copies the
// application's font, which Qt locks for it.
struct DrawingOrder {
    double ratio;
    BackgroundTexts texts;
};

// The background is drawn in bands at once, on as many processors as there are, up to
// four: a zoomed start's first frame waits for it. bench/run.sh's start-up row at 3
// (escalator --scale 3 against the minimal window): docs/performance.md.
int Bands() {
    return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1U, 4U));
}

// The two pictures: read from the JPEGs at 1, drawn anew at any other ratio.
PicturePair LoadOrDraw(const DrawingOrder& order) {
    if (SizesAt(order.ratio) == SizesAt(1.0)) {
        return {QImage(QString::fromLatin1(pictures::kBackgroundPicture)),
                QImage(QString::fromLatin1(pictures::kFigurePicture))};
    }
    qCDebug(lcPictures, "drawing the pictures at %g", order.ratio);
    return {DrawBackgroundPicture(order.texts, order.ratio, Bands()),
            DrawFigurePicture(order.ratio)};
}

// One drawing per size, shared by everyone who asks while or after it is made, kept
// until the window lets it go.
std::mutex& KeptPicturesLock() {
    static std::mutex lock;
    return lock;
}

std::map<DeviceSizes, std::shared_future<PicturePair>>& KeptPictures() {
    static std::map<DeviceSizes, std::shared_future<PicturePair>> kept;
    return kept;
}

// The texts' outlines, made once, on the first call (the GUI thread's).
const BackgroundTexts& Texts() {
    static const BackgroundTexts texts = OutlineBackgroundTexts();
    return texts;
}

std::shared_future<PicturePair> Pictures(double ratio) {
    const std::lock_guard<std::mutex> hold(KeptPicturesLock());
    auto& kept = KeptPictures();
    const DeviceSizes sizes = SizesAt(ratio);
    auto found = kept.find(sizes);
    if (found == kept.end()) {
        // The JPEGs need no texts, and a start at 1 no fonts for them.
        DrawingOrder order{ratio, sizes == SizesAt(1.0) ? BackgroundTexts() : Texts()};
        found = kept.emplace(sizes,
                             std::async(std::launch::async, LoadOrDraw, std::move(order)).share())
                    .first;
    }
    return found->second;
}

}  // namespace

QImage BackgroundAt(double ratio) {
    return Pictures(ratio).get().background;
}

QImage FigureAt(double ratio) {
    return Pictures(ratio).get().figure;
}

void PreparePicturesAt(double ratio) {
    Pictures(ratio);
}

void KeepPicturesOnlyAt(double ratio) {
    std::vector<std::shared_future<PicturePair>> released;
    {
        const std::lock_guard<std::mutex> hold(KeptPicturesLock());
        auto& kept = KeptPictures();
        const DeviceSizes keep = SizesAt(ratio);
        for (auto it = kept.begin(); it != kept.end();) {
            // A drawing still being made is left to finish: letting go of it would wait.
            const bool ready =
                it->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            if (it->first != SizesAt(1.0) && it->first != keep && ready) {
                released.push_back(std::move(it->second));
                it = kept.erase(it);
            } else {
                ++it;
            }
        }
    }
    if (!released.empty()) {
        released.clear();  // freed here, outside the lock
#if defined(__GLIBC__)
        // Large pictures freed once make the C library keep later ones in its heap rather
        // than give them back to the system: give back what is free now.
        malloc_trim(0);
#endif
    }
}

void FinishPictures() {
    const std::lock_guard<std::mutex> hold(KeptPicturesLock());
    for (const auto& [sizes, pictures] : KeptPictures()) {
        pictures.wait();
    }
}
