#include "window_icon.h"

#include "app_icon.h"

#include <QString>

QIcon LessonWindowIcon() {
    QIcon builtIn;
    for (const int size : {48, 64, 128, 256}) {
        builtIn.addFile(
            QStringLiteral(":/icon/%1x%1/apps/%2.png").arg(size).arg(QLatin1String(kAppIconName)),
            QSize(size, size));
    }
    return QIcon::fromTheme(QLatin1String(kAppIconName), builtIn);
}
