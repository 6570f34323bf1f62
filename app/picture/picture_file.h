// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDateTime>
#include <QImage>
#include <QString>

// Where a saved picture goes first: the user's Pictures folder (the home folder where
// there is none), named after the lesson's title and the date and time.
QString SuggestedPicturePath(const QString& title, const QDateTime& when);

// Writes `picture` to `path` as a PNG through a temporary file renamed at the end, so a
// folder that cannot be written, a full disc or a failed encoding leaves no file behind
// and an existing file as it was. Empty when written, otherwise why not (in English, from
// the system).
QString WritePng(const QImage& picture, const QString& path);
