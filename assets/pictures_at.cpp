#include "pictures_at.h"

#include "background_picture.h"
#include "figure_picture.h"
#include "pictures.h"

#include <QString>

#include <future>
#include <map>
#include <mutex>
#include <utility>

namespace {

struct PicturePair {
    QImage background;
    QImage figure;
};

PicturePair Make(double ratio) {
    if (ratio == 1.0) {
        return {QImage(QString::fromLatin1(pictures::kBackgroundPicture)),
                QImage(QString::fromLatin1(pictures::kFigurePicture))};
    }
    return {DrawBackgroundPicture(ratio), DrawFigurePicture(ratio)};
}

// One drawing per ratio, shared by everyone who asks while or after it is made. The few
// ratios a lesson passes through stay kept: a zoom step back costs nothing.
std::mutex& Lock() {
    static std::mutex lock;
    return lock;
}

std::map<double, std::shared_future<PicturePair>>& Made() {
    static std::map<double, std::shared_future<PicturePair>> made;
    return made;
}

std::shared_future<PicturePair> Pictures(double ratio) {
    const std::lock_guard<std::mutex> hold(Lock());
    auto& made = Made();
    auto found = made.find(ratio);
    if (found == made.end()) {
        found = made.emplace(ratio, std::async(std::launch::async, Make, ratio).share()).first;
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

void FinishPictures() {
    const std::lock_guard<std::mutex> hold(Lock());
    for (const auto& [ratio, pictures] : Made()) {
        pictures.wait();
    }
}
