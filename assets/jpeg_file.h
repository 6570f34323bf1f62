// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QImage>
#include <QString>

// Writes a baseline JPEG at 96 dots per inch with full-resolution colour. Qt's own writer
// always halves the colour resolution, which smears the 3-pixel outlines and the small figure.
bool WriteJpeg(const QImage& picture, const QString& path, int quality);
