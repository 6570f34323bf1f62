// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "pictures_at.h"

#include "background_picture.h"
#include "figure_picture.h"
#include "pictures.h"

#include <QString>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <chrono>
#include <future>
#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace {

struct PicturePair {
    QImage background;
    QImage figure;
};

// The two pictures at `ratio`: read from the JPEGs at 1, drawn anew at any other.
PicturePair LoadOrDraw(double ratio) {
    if (ratio == 1.0) {
        return {QImage(QString::fromLatin1(pictures::kBackgroundPicture)),
                QImage(QString::fromLatin1(pictures::kFigurePicture))};
    }
    return {DrawBackgroundPicture(ratio), DrawFigurePicture(ratio)};
}

// One drawing per ratio, shared by everyone who asks while or after it is made, kept
// until the window lets it go.
std::mutex& KeptPicturesLock() {
    static std::mutex lock;
    return lock;
}

std::map<double, std::shared_future<PicturePair>>& KeptPictures() {
    static std::map<double, std::shared_future<PicturePair>> kept;
    return kept;
}

std::shared_future<PicturePair> Pictures(double ratio) {
    const std::lock_guard<std::mutex> hold(KeptPicturesLock());
    auto& kept = KeptPictures();
    auto found = kept.find(ratio);
    if (found == kept.end()) {
        found =
            kept.emplace(ratio, std::async(std::launch::async, LoadOrDraw, ratio).share()).first;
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
        for (auto it = kept.begin(); it != kept.end();) {
            // A drawing still being made is left to finish: letting go of it would wait.
            const bool ready =
                it->second.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
            if (it->first != 1.0 && it->first != ratio && ready) {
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
    for (const auto& [ratio, pictures] : KeptPictures()) {
        pictures.wait();
    }
}
