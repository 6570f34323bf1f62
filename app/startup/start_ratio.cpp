#include "start_ratio.h"

#include <QString>
#include <QtGlobal>

double StartRatio(double zoom) {
    bool ok = false;
    const double factor = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok && factor > 0 ? zoom * factor : zoom;
}
