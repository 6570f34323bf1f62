#include "image_transfer.h"

#include <QByteArray>
#include <QtGlobal>

void PreferImagesOverTheConnection() {
    static const char kNoSharedMemory[] = "QT_XCB_NO_MITSHM";
    if (!qEnvironmentVariableIsSet(kNoSharedMemory)) {
        qputenv(kNoSharedMemory, QByteArrayLiteral("1"));
    }
}
