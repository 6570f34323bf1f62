// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDir>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

// What the Wayland compositor (a weston started with --debug, as scripts/weston.sh does)
// shows on its screen, read back with weston's own screenshot client; a null image when
// it cannot be read.
inline QImage WestonScreenshot() {
    QTemporaryDir folder;  // the client writes wayland-screenshot-<date>.png where it runs
    QProcess shooter;
    shooter.setWorkingDirectory(folder.path());
    shooter.start(QStringLiteral("weston-screenshooter"), {});
    // Weston takes the picture at its next repaint; meanwhile this process's own window,
    // if it shows one, goes on taking its events.
    if (!QTest::qWaitFor([&] { return shooter.state() == QProcess::NotRunning; }, 10000) ||
        shooter.exitCode() != 0) {
        return {};
    }
    const QStringList shots =
        QDir(folder.path()).entryList({QStringLiteral("wayland-screenshot-*.png")}, QDir::Files);
    return shots.size() == 1
               ? QImage(folder.filePath(shots.front())).convertToFormat(QImage::Format_RGB32)
               : QImage();
}

// Where `painted` (a window's contents as it painted them, at one device pixel a pixel)
// shows whole in `shot`, as the top-left corner of its contents; nothing when it does not.
// A compositor places a Wayland window itself, and its frame is drawn around it.
inline std::optional<QPoint> FindShown(const QImage& shot, const QImage& painted) {
    // The first pixel that differs from the one before it anchors the search.
    QPoint anchor;
    for (int i = 1; i < painted.width() * painted.height() && anchor.isNull(); ++i) {
        const QPoint p(i % painted.width(), i / painted.width());
        if (painted.pixel(p) != painted.pixel(0, 0)) {
            anchor = p;
        }
    }
    const auto matchesAt = [&](QPoint corner) {
        if (!QRect(QPoint(0, 0), shot.size()).contains(QRect(corner, painted.size()))) {
            return false;
        }
        for (int y = 0; y < painted.height(); y += 7) {
            for (int x = 0; x < painted.width(); x += 7) {
                if (shot.pixel(corner + QPoint(x, y)) != painted.pixel(x, y)) {
                    return false;
                }
            }
        }
        return true;
    };
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixel(x, y) == painted.pixel(anchor) && matchesAt(QPoint(x, y) - anchor)) {
                return QPoint(x, y) - anchor;
            }
        }
    }
    return std::nullopt;
}
