// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// The lesson's picture saved as a PNG: only ever into a regular file (a symbolic link to
// one written through), a failure saying the system's reason, and a typed name saved as
// typed or refused, never written under another name.

#include "lesson_picture.h"
#include "picture_file.h"
#include "picture_save_dialog.h"
#include "skip_test.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <cstring>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

namespace {

// A picture whose PNG is some hundred kilobytes: noise does not compress.
QImage Noise() {
    // The fixed seed gives the same picture on every call. Its 320 x 320 pixels hold 102400 x 3 =
    // 307200 bytes of random colour, well above both the 64k disc and the 16 KiB file limit used
    // below.
    QImage image(320, 320, QImage::Format_RGB32);
    QRandomGenerator random(30);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The generator fills all 32 bits, but Format_RGB32 wants 0xff in the top byte, so
            // only the lower three stay random.
            image.setPixel(x, y, random.generate() | 0xff000000u);
        }
    }
    return image;
}

// What is at `path` itself, a link not followed: S_IFIFO, S_IFLNK, ...; 0 for nothing.
mode_t TypeAt(const QString& path) {
    struct stat status {};
    // lstat, not stat, so that a link reports S_IFLNK rather than the type of what it points to.
    // Any failure counts as nothing there.
    if (lstat(QFile::encodeName(path).constData(), &status) != 0) {
        return 0;
    }
    return status.st_mode & S_IFMT;
}

QByteArray Name(const QString& path) {
    // The result owns the bytes, so constData() on it holds only until the end of the calling
    // statement; pass it straight to the system call.
    return QFile::encodeName(path);
}

// A small file system of its own, unmounted at the end; empty `folder` when this system
// does not let the test mount one.
struct SmallDisc {
    explicit SmallDisc(const QString& at) {
        // Mounts over the existing folder, so the path stays the same while its contents become a
        // 64k disc. If that is refused, `folder` stays empty and the destructor unmounts nothing.
        if (mount("tmpfs", Name(at).constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") == 0) {
            folder = at;
        }
    }
    ~SmallDisc() {
        if (!folder.isEmpty()) {
            // MNT_DETACH takes the mount out of the tree even if something in it is still in use,
            // so the temporary folder underneath can then be removed.
            umount2(Name(folder).constData(), MNT_DETACH);
        }
    }
    // A copy would unmount the same folder a second time.
    SmallDisc(const SmallDisc&) = delete;
    SmallDisc& operator=(const SmallDisc&) = delete;
    QString folder;
};

// A limit on the size of any file this process writes, lifted at the end; its signal
// ignored, so the writing fails with EFBIG instead of ending the test.
struct FileSizeLimit {
    explicit FileSizeLimit(rlim_t bytes) {
        // Read first, because `before` is both the base of the new limit and what the destructor
        // puts back.
        getrlimit(RLIMIT_FSIZE, &before);
        previous = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = before;
        // Only the soft limit is lowered. The hard one stays, so a process without privileges can
        // raise the soft limit again.
        limit.rlim_cur = bytes;
        set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit() {
        // The limit goes before the signal's old handling returns, so there is no moment when a
        // long write could end the process.
        setrlimit(RLIMIT_FSIZE, &before);
        std::signal(SIGXFSZ, previous);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;
    rlimit before{};
    void (*previous)(int) = SIG_DFL;
    bool set = false;
};

}  // namespace

// Qt Test runs a slot once for each row that the slot of the same name with _data adds; a slot
// without one runs once. Each test works in its own temporary folders, so the order does not
// matter.
class TestPictureFile : public QObject {
    Q_OBJECT
  private slots:
    void onlyARegularFileIsReplaced_data();
    void onlyARegularFileIsReplaced();
    void aLinkToAFileIsWrittenThroughAndStays();
    void aFullDiscSaysWhy_data();
    void aFullDiscSaysWhy();
    void aTypedNameIsSavedAsTypedOrRefused_data();
    void aTypedNameIsSavedAsTypedOrRefused();
    void printPictureWithinItsMemory_data();
    void printPictureWithinItsMemory();
    void aLoweredPrintPictureIsNamedSo();
};

void TestPictureFile::onlyARegularFileIsReplaced_data() {
    QTest::addColumn<QString>("thing");
    QTest::addColumn<bool>("throughLink");
    // A word the failure message must contain, not the whole message.
    QTest::addColumn<QString>("why");
    QTest::addRow("FIFO") << "fifo" << false << "FIFO";
    QTest::addRow("link to a FIFO") << "fifo" << true << "FIFO";
    QTest::addRow("device") << "device" << false << "device";
    QTest::addRow("link to a device") << "device" << true << "device";
    QTest::addRow("folder") << "folder" << false << "folder";
}

void TestPictureFile::onlyARegularFileIsReplaced() {
    QFETCH(QString, thing);
    QFETCH(bool, throughLink);
    QFETCH(QString, why);
#ifdef ESCALATOR_PORTABLE_PLATFORM
    // The portable files have Qt alone, which names a FIFO or a device no regular file.
    if (why != QLatin1String("folder")) {
        why = QStringLiteral("not a regular file");
    }
#endif
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("target.png"));
    mode_t type = 0;
    if (thing == QLatin1String("fifo")) {
        QCOMPARE(mkfifo(Name(target).constData(), 0600), 0);
        type = S_IFIFO;
    } else if (thing == QLatin1String("device")) {
        // The null device's numbers, as `mknod … c 1 3` makes it: root only.
        if (mknod(Name(target).constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
            SKIP_TEST(qPrintable(QStringLiteral("cannot make a device node here (%1): not root")
                                     .arg(QString::fromLocal8Bit(std::strerror(errno)))));
        }
        type = S_IFCHR;
    } else {
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("target.png")));
        type = S_IFDIR;
    }
    QString path = target;
    if (throughLink) {
        path = dir.filePath(QStringLiteral("chosen.png"));
        // The link is `path` and points to `target`; WritePng is then given the link's name.
        QVERIFY(QFile::link(target, path));
    }
    // QDir::System is needed to list FIFOs and devices, and QDir::Hidden to catch a temporary file
    // whose name starts with a dot. Taken before the write, to compare with the same listing after
    // it.
    const QStringList before =
        QDir(dir.path())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden);
    const QString failure = WritePng(Noise(), path);
    QVERIFY2(failure.contains(why), qPrintable(failure));
    // Nothing written: the thing, the link and no temporary file beside them.
    QCOMPARE(TypeAt(target), type);
    if (throughLink) {
        QCOMPARE(TypeAt(path), mode_t{S_IFLNK});
    }
    QCOMPARE(QDir(dir.path())
                 .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden),
             before);
}

void TestPictureFile::aLinkToAFileIsWrittenThroughAndStays() {
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("kept/picture.png"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("kept")));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("old");
    old.close();
    const QString link = dir.filePath(QStringLiteral("picture.png"));
    // A relative link is resolved from the folder it lies in, not from the process's working
    // directory, so this also checks that the target is found from there.
    QVERIFY(QFile::link(QStringLiteral("kept/picture.png"), link));
    const QImage picture = Noise();
    // An empty message means the picture was saved.
    QCOMPARE(WritePng(picture, link), QString());
    QCOMPARE(TypeAt(link), mode_t{S_IFLNK});
    QCOMPARE(TypeAt(target), mode_t{S_IFREG});
    // QImage's comparison also takes in the format, and a PNG may load in another one than RGB32,
    // hence the conversion. Equal pixels also show that the old three bytes were replaced.
    QCOMPARE(QImage(target).convertToFormat(QImage::Format_RGB32), picture);
}

void TestPictureFile::aFullDiscSaysWhy_data() {
    QTest::addColumn<QString>("full");
    // The errno the write should meet; its system text must be the whole failure message.
    QTest::addColumn<int>("error");
    QTest::addRow("small file system") << "disc" << ENOSPC;
    QTest::addRow("file size limit") << "limit" << EFBIG;
}

void TestPictureFile::aFullDiscSaysWhy() {
    QFETCH(QString, full);
    QFETCH(int, error);
    QTemporaryDir dir;
    QString folder = dir.path();
    // Declared after `dir`, so destroyed before it: the disc is unmounted by the time the
    // temporary folder is deleted.
    std::unique_ptr<SmallDisc> disc;
    std::unique_ptr<FileSizeLimit> limit;
    if (full == QLatin1String("disc")) {
        disc = std::make_unique<SmallDisc>(dir.path());
        if (disc->folder.isEmpty()) {
            SKIP_TEST(qPrintable(QStringLiteral("cannot mount a small file system here (%1)")
                                     .arg(QString::fromLocal8Bit(std::strerror(errno)))));
        }
    } else {
        // 16384 bytes, so the write starts normally and fails partway through the picture.
        limit = std::make_unique<FileSizeLimit>(16 * 1024);
        QVERIFY(limit->set);
    }
    const QString path = QDir(folder).filePath(QStringLiteral("lesson.png"));
    const QString failure = WritePng(Noise(), path);
    // The limit holds for the whole process, so it is lifted before the checks, whose own output
    // may go to a file. In the disc case the pointer is null and this does nothing.
    limit.reset();
    QCOMPARE(failure, QString::fromLocal8Bit(std::strerror(error)));
    // And nothing left of it.
    QVERIFY(QDir(folder).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

void TestPictureFile::aTypedNameIsSavedAsTypedOrRefused_data() {
    QTest::addColumn<QString>("typed");  // after the folder the dialog shows
    QTest::addColumn<bool>("withFolder");
    QTest::addColumn<QString>("saved");  // empty: refused
    // The names without a double quote are accepted, and "lesson" gains the .png suffix. Each row
    // with a double quote is refused, whether or not a folder is typed before it.
    QTest::addRow("plain") << "lesson.png" << false << "lesson.png";
    QTest::addRow("no suffix") << "lesson" << false << "lesson.png";
    QTest::addRow("quote, apostrophe, space") << "a b'\"$(id).png" << false << "";
    QTest::addRow("quote, with its folder") << "a b'\"$(id).png" << true << "";
    QTest::addRow("quotes around") << "\"lesson.png\"" << false << "";
}

void TestPictureFile::aTypedNameIsSavedAsTypedOrRefused() {
    QFETCH(QString, typed);
    QFETCH(bool, withFolder);
    QFETCH(QString, saved);
    QWidget parent;
    QTemporaryDir shown;  // the folder the dialog shows
    QTemporaryDir typedIn;
    PictureSaveDialog dialog(parent, shown.filePath(QStringLiteral("suggested.png")));
    // A native dialog has no Qt widgets inside to find. Set before the dialog is shown, this makes
    // the name field and the Save button reachable as children.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    QSignalSpy selected(&dialog, &QFileDialog::fileSelected);
    dialog.show();
    auto* name = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    QVERIFY(name != nullptr);
    // A typed path with its own folder must win over the folder shown, so the two are separate
    // temporary folders.
    name->setText(withFolder ? typedIn.filePath(typed) : typed);
    dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
    if (saved.isEmpty()) {
        QMessageBox* message = nullptr;
        // The message may appear only after the click returns, so this repeats the whole
        // expression while events run. The assignment inside keeps the box for the lines below,
        // and && leaves a null pointer untouched.
        QTRY_VERIFY((message = dialog.findChild<QMessageBox*>(
                         QStringLiteral("quote in the name"))) != nullptr &&
                    message->isVisible());
        QVERIFY(message->text().contains(QLatin1Char('"')));
        QCOMPARE(selected.count(), 0);
        QVERIFY(dialog.isVisible());  // for another name
        message->close();
        dialog.reject();
    } else {
        QCOMPARE(selected.count(), 1);
        QCOMPARE(selected.at(0).at(0).toString(), (withFolder ? typedIn : shown).filePath(saved));
    }
    // Checked again after the dialog is closed: rejecting it must not report a file either.
    QCOMPARE(selected.count(), saved.isEmpty() ? 0 : 1);
}

void TestPictureFile::printPictureWithinItsMemory_data() {
    QTest::addColumn<QSize>("lesson");  // in device pixels, as shown
    // The factor expected when 3 is asked for. For 7680 x 3285, 25228800 pixels x 9 x 1.53² is
    // about 531.5 million and with 1.54² about 538.5 million, so the memory limit must lie between
    // them.
    QTest::addColumn<double>("times");
    QTest::addRow("a window at x1") << QSize(851, 364) << 3.0;
    QTest::addRow("a window at x3") << QSize(2553, 1092) << 3.0;
    QTest::addRow("full screen on 1920 x 1080") << QSize(1915, 819) << 3.0;
    QTest::addRow("full screen on 3840 x 2160") << QSize(3822, 1634) << 3.0;
    QTest::addRow("full screen on 7680 x 4320") << QSize(7680, 3285) << 1.53;
    // Even at 1 this needs 680 million x 9 = 6.12 billion, over the limit, yet the factor does not
    // go below 1: the lesson is never drawn smaller than shown.
    QTest::addRow("larger than any screen") << QSize(40000, 17000) << 1.0;
}

void TestPictureFile::printPictureWithinItsMemory() {
    QFETCH(QSize, lesson);
    QFETCH(double, times);
    const double drawn = PrintPictureTimes(lesson, 3);
    QCOMPARE(drawn, times);
    // Where it is lowered, to what the memory allows, in hundredths.
    const double pixels = double(lesson.width()) * lesson.height();
    // Only a factor strictly between 1 and 3 is set by the memory; 3 is the request itself, and at
    // 1 the picture may exceed the limit.
    if (drawn < 3 && drawn > 1) {
        QVERIFY(pixels * drawn * drawn * 9 <= kPrintPictureBytes);
        // One hundredth more would not fit, so the factor is rounded down to the largest hundredth
        // that does.
        QVERIFY(pixels * (drawn + 0.01) * (drawn + 0.01) * 9 > kPrintPictureBytes);
    }
    // Never above what was asked.
    QCOMPARE(PrintPictureTimes(QSize(100, 50), 3), 3.0);
    // The third argument replaces the usual memory limit. With 1e18 even the largest row, about 55
    // billion at 3, keeps the full factor.
    QCOMPARE(PrintPictureTimes(lesson, 3, 1e18), 3.0);
}

void TestPictureFile::aLoweredPrintPictureIsNamedSo() {
    const QDateTime when(QDate(2027, 1, 3), QTime(9, 30, 5));
    const QString plain = SuggestedPicturePath(QStringLiteral("lesson"), when);
    // Month, day and time are padded to two digits, and the time has hyphens for colons. Only the
    // file name is compared, so the suggested folder may differ between systems.
    QCOMPARE(QFileInfo(plain).fileName(), QStringLiteral("lesson 2027-01-03 09-30-05.png"));
    // The optional note goes after the time and before the suffix, so a picture drawn at less than
    // was asked says so in its name.
    const QString lowered = SuggestedPicturePath(QStringLiteral("lesson"), when,
                                                 QStringLiteral("x1.53 (x3 too large)"));
    QCOMPARE(QFileInfo(lowered).fileName(),
             QStringLiteral("lesson 2027-01-03 09-30-05 x1.53 (x3 too large).png"));
}

// QTEST_MAIN rather than the guiless form, since the save dialog test needs an application that
// can show widgets.
QTEST_MAIN(TestPictureFile)
#include "test_picture_file.moc"
