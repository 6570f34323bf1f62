#pragma once

#include <QImage>

// The rider standing on a piece of the escalator band, 38 x 64 pixels.
QImage DrawFigurePicture();
