#pragma once

#include <QImage>

// The escalator scene behind the lesson window, 852 x 365 pixels.
QImage DrawBackgroundPicture();
