// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

// Where a saved picture goes first: the user's Pictures folder (the home folder where
// there is none), named after the lesson's title and the date and time, and `note` after
// them when there is one.
QString SuggestedPicturePath(const QString& title, const QDateTime& when,
                             const QString& note = QString());

// Writes `picture` to `path` as a PNG through a temporary file renamed at the end, so a
// folder that cannot be written, a full disc or a failed encoding leaves no file behind
// and an existing file as it was. A symbolic link is written through and stays a link; a
// path that leads to anything but a regular file (a device, a FIFO, a folder) is left as
// it is. Empty when written, otherwise why not (in English, from the system).
// Given the picture to keep (std::move), it marks its resolution without a copy of it.
QString WritePng(QImage picture, const QString& path);
