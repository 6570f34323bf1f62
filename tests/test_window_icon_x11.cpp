// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "x_session.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

#include <vector>

namespace {

const QString kTitle = QStringLiteral("比例と反比例");
const QString kIconName = QStringLiteral("org.example.escalator");
const QRgb kThemeColour = qRgb(0x20, 0xA0, 0x40);  // nowhere in the program's own icon

// _NET_WM_ICON holds one picture after another: width, height, then width x height
// non-premultiplied ARGB pixels. Empty when the items do not add up to that.
std::vector<QImage> IconPictures(const std::vector<std::uint32_t>& items) {
    std::vector<QImage> pictures;
    std::size_t at = 0;
    while (at + 2 <= items.size()) {
        const int width = static_cast<int>(items[at]);
        const int height = static_cast<int>(items[at + 1]);
        const std::size_t count = std::size_t(width) * std::size_t(height);
        if (width <= 0 || height <= 0 || at + 2 + count > items.size()) {
            return {};
        }
        QImage picture(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                picture.setPixel(x, y, items[at + 2 + std::size_t(y) * width + x]);
            }
        }
        pictures.push_back(picture);
        at += 2 + count;
    }
    return at == items.size() ? pictures : std::vector<QImage>{};
}

const QImage* PictureOfWidth(const std::vector<QImage>& pictures, int width) {
    for (const QImage& picture : pictures) {
        if (picture.width() == width) {
            return &picture;
        }
    }
    return nullptr;
}

// An icon theme with one 48 x 48 icon of one colour under the program's icon name, as a
// desktop installs one in share/icons/hicolor.
bool InstallThemeIcon(const QString& dataDir) {
    const QString theme = dataDir + QStringLiteral("/icons/hicolor");
    if (!QDir().mkpath(theme + QStringLiteral("/48x48/apps"))) {
        return false;
    }
    QFile index(theme + QStringLiteral("/index.theme"));
    if (!index.open(QIODevice::WriteOnly)) {
        return false;
    }
    index.write(
        "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps\n\n"
        "[48x48/apps]\nSize=48\nContext=Applications\nType=Threshold\n");
    index.close();
    QImage icon(48, 48, QImage::Format_ARGB32);
    icon.fill(kThemeColour);
    return icon.save(theme + QStringLiteral("/48x48/apps/") + kIconName + QStringLiteral(".png"));
}

// The committed 48 x 48 picture, as the server holds it: the same opaque pixels and the
// same transparency (a premultiplied round trip may shift the colour of nearly clear ones).
void CompareWithCommitted(const QImage& picture) {
    const QImage committed =
        QImage(QStringLiteral(ESCALATOR_SOURCE_DIR "/assets/icons/hicolor/48x48/apps/") +
               kIconName + QStringLiteral(".png"))
            .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(committed.size(), QSize(48, 48));
    for (int row = 0; row < 48; ++row) {
        for (int column = 0; column < 48; ++column) {
            const QRgb want = committed.pixel(column, row);
            const QRgb got = picture.pixel(column, row);
            QCOMPARE(qAlpha(got), qAlpha(want));
            if (qAlpha(want) == 255) {
                QCOMPARE(got, want);
            }
        }
    }
}

}  // namespace

// The window carries the program's icon for taskbars and Alt+Tab: the icon theme's when
// one is installed, the program's own otherwise (a run from the build folder).
class TestWindowIconX11 : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();
    void windowCarriesTheIcon_data();
    void windowCarriesTheIcon();
};

void TestWindowIconX11::initTestCase() {
    XSession x;
    QVERIFY2(x.Connected(), "these tests need a real X server (DISPLAY)");
}

void TestWindowIconX11::windowCarriesTheIcon_data() {
    QTest::addColumn<bool>("installed");  // the icon theme has the program's icon
    QTest::addRow("none installed: the program's own") << false;
    QTest::addRow("installed in the theme") << true;
}

void TestWindowIconX11::windowCarriesTheIcon() {
    QFETCH(bool, installed);
    // Only this folder is searched for icon themes, whatever the machine has installed.
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QString dataDir = home.filePath(QStringLiteral("share"));
    QVERIFY(QDir().mkpath(dataDir));
    if (installed) {
        QVERIFY(InstallThemeIcon(dataDir));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_DATA_HOME"), dataDir);
    environment.insert(QStringLiteral("XDG_DATA_DIRS"), dataDir);

    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(QStringLiteral(ESCALATOR_EXE), {});
    QVERIFY(program.waitForStarted());
    XSession x;
    const XSession::Window window = x.WaitForWindow(kTitle, 10000);
    QVERIFY2(window != 0, "the lesson window did not appear");
    // The icon follows the first frame: wait for it.
    std::vector<std::uint32_t> items;
    QDeadlineTimer deadline(5000);
    while ((items = x.CardinalProperty(window, "_NET_WM_ICON")).empty() && !deadline.hasExpired()) {
        QThread::msleep(10);
    }
    program.kill();
    program.waitForFinished();

    QVERIFY2(!items.empty(), "the window has no _NET_WM_ICON");
    const std::vector<QImage> pictures = IconPictures(items);
    QVERIFY2(!pictures.empty(), "_NET_WM_ICON is not a list of width, height and pixels");
    const QImage* picture = PictureOfWidth(pictures, 48);
    QVERIFY2(picture != nullptr, "no 48 x 48 picture in _NET_WM_ICON");
    QCOMPARE(picture->height(), 48);
    if (installed) {
        QCOMPARE(picture->pixel(0, 0), kThemeColour);
        QCOMPARE(picture->pixel(24, 24), kThemeColour);
        return;
    }
    for (const int width : {64, 128, 256}) {
        QVERIFY2(PictureOfWidth(pictures, width) != nullptr, qPrintable(QString::number(width)));
    }
    CompareWithCommitted(*picture);
}

QTEST_GUILESS_MAIN(TestWindowIconX11)
#include "test_window_icon_x11.moc"
