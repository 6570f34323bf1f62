// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// What the program keeps from one start to the next: read back as written, over what a
// school presets in a system file; a settings file that is missing, unreadable or corrupt
// gives the defaults without failing; keep=false keeps nothing.

#include "kept_view.h"
#include "skip_test.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <future>
#include <memory>
#include <optional>
#include <thread>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

Q_DECLARE_METATYPE(std::optional<double>)

// The bytes of a literal that holds NUL bytes of its own, without its terminating one.
template <std::size_t N>
QByteArray Bytes(const char (&literal)[N]) {
    return QByteArray(literal, static_cast<qsizetype>(N - 1));
}

namespace {

// Runs `work`, and ends the whole test with a failure should it not be done within 10 s:
// a settings file that blocks the program would otherwise hang the suite.
void WithinTenSeconds(const char* what, const std::function<void()>& work) {
    std::packaged_task<void()> task(work);
    std::future<void> done = task.get_future();
    std::thread worker(std::move(task));
    if (done.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        std::fprintf(stderr, "FAIL: %s did not return within 10 s\n", what);
        std::fflush(stderr);
        std::_Exit(1);
    }
    worker.join();
}

// What a settings path may be besides a file, made where the file should be.
enum class Thing { Fifo, Socket, Folder, Device, LinkToFifo };

// Makes it; false when this system does not let the test make it (a device needs root).
bool Make(Thing thing, const QString& path, const QString& beside) {
    const QByteArray name = QFile::encodeName(path);
    switch (thing) {
        case Thing::Fifo:
            return mkfifo(name.constData(), 0600) == 0;
        case Thing::Socket: {
            const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            if (fd < 0 || name.size() >= static_cast<qsizetype>(sizeof address.sun_path)) {
                return false;
            }
            std::memcpy(address.sun_path, name.constData(), static_cast<std::size_t>(name.size()));
            const bool bound = bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            close(fd);  // the socket file stays
            return bound;
        }
        case Thing::Folder:
            return QDir().mkpath(path);
        case Thing::Device:  // as /dev/null is, but the test's own
            return mknod(name.constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
        case Thing::LinkToFifo:
            return mkfifo(QFile::encodeName(beside).constData(), 0600) == 0 &&
                   QFile::link(beside, path);
    }
    return false;
}

// The kind of file at a path, a link followed.
mode_t KindAt(const QString& path) {
    struct stat status {};
    return stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_mode & S_IFMT : 0;
}

}  // namespace

Q_DECLARE_METATYPE(Thing)

class TestKeptView : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void nothingKeptGivesTheDefaults();
    void readsBackWhatItWrote();
    void fileGivesWhatMakesSense_data();
    void fileGivesWhatMakesSense();
    void unreadableFileGivesTheDefaults();
    void corruptFileIsWrittenAfresh();
    void commandLineWinsOverWhatWasKept_data();
    void commandLineWinsOverWhatWasKept();
    void keptIsWhatTheKeysChose_data();
    void keptIsWhatTheKeysChose();
    void linkToARegularFileIsFollowed();
    void notARegularFileIsLeftAlone_data();
    void notARegularFileIsLeftAlone();
    void hugeFileIsNotReadAndIsMadeAfresh();
    void schoolPresetsUnderTheUsersFile_data();
    void schoolPresetsUnderTheUsersFile();
    void keepFalseWritesNothing_data();
    void keepFalseWritesNothing();
    void presetIsLeftOutOfTheUsersFile();
    void systemFileThatIsNoFileIsNotOpened();

  private:
    QString FileName() const { return folder_->filePath("org.example/escalator.conf"); }
    // The file of the first (0) or second (1) folder of XDG_CONFIG_DIRS.
    QString SystemFileName(int folder) const {
        return folder_->filePath(QStringLiteral("xdg%1/org.example/escalator.conf").arg(folder));
    }
    void WriteFile(const QByteArray& bytes) { WriteFileAt(FileName(), bytes); }
    static void WriteFileAt(const QString& path, const QByteArray& bytes);
    static QByteArray Contents(const QString& path);
    std::unique_ptr<QTemporaryDir> folder_;
};

void TestKeptView::init() {
    // A folder of its own for each case: Qt keeps what it read of a file by its name.
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder_->path()));
    // The system's folders the test's own, as /etc/xdg is by default.
    qputenv("XDG_CONFIG_DIRS",
            QFile::encodeName(folder_->filePath("xdg0") + ':' + folder_->filePath("xdg1")));
}

void TestKeptView::WriteFileAt(const QString& path, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QByteArray TestKeptView::Contents(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestKeptView::nothingKeptGivesTheDefaults() {
    const KeptView kept = ReadKeptView();
    QCOMPARE(kept.zoom, std::nullopt);
    QCOMPARE(kept.fullScreen, false);
    QCOMPARE(kept.screen, QString());
}

void TestKeptView::readsBackWhatItWrote() {
    WriteKeptView({1.5, true, QStringLiteral("HDMI-1")});
    QVERIFY(QFile::exists(FileName()));
    const KeptView kept = ReadKeptView();
    QCOMPARE(kept.zoom, std::optional(1.5));
    QCOMPARE(kept.fullScreen, true);
    QCOMPARE(kept.screen, QStringLiteral("HDMI-1"));
}

void TestKeptView::fileGivesWhatMakesSense_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<std::optional<double>>("zoom");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QString>("screen");
    const std::optional<double> none;
    QTest::addRow("all of it") << QByteArray("[view]\nzoom=2.5\nfullScreen=true\nscreen=DP-2\n")
                               << std::optional(2.5) << true << "DP-2";
    QTest::addRow("zoom 0") << QByteArray("[view]\nzoom=0\n") << none << false << "";
    QTest::addRow("zoom negative") << QByteArray("[view]\nzoom=-3\n") << none << false << "";
    QTest::addRow("zoom a word") << QByteArray("[view]\nzoom=huge\nfullScreen=yes\n") << none
                                 << false << "";
    QTest::addRow("zoom a list") << QByteArray("[view]\nzoom=1, 2\n") << none << false << "";
    QTest::addRow("other section") << QByteArray("[other]\nzoom=2\n") << none << false << "";
    QTest::addRow("binary") << Bytes("\x00\xff\xfe[[[\n=\x01\x02\nzoom\x00=2\n") << none << false
                            << "";
    QTest::addRow("empty") << QByteArray() << none << false << "";
    // As the build before QSettings wrote it (Ctrl+plus twice, F11, on Xvfb's one screen),
    // and its quoting of a screen's name that needed it.
    QTest::addRow("written before")
        << QByteArray("[view]\nzoom=1.5\nfullScreen=true\nscreen=screen\n") << std::optional(1.5)
        << true << "screen";
    QTest::addRow("quoted before")
        << QByteArray("[view]\nzoom=0.75\nfullScreen=false\nscreen=\"DP \\\"2\\\", \\\\x;y\"\n")
        << std::optional(0.75) << false << "DP \"2\", \\x;y";
    // The comments QSettings knows, and a line it does not, which makes the file not ours.
    QTest::addRow("; comments") << QByteArray("; preset\n[view]\n; the zoom\nzoom=2\n")
                                << std::optional(2.0) << false << "";
    QTest::addRow("# comment") << QByteArray("[view]\n# the zoom\nzoom=2\n") << none << false << "";
    QTest::addRow("not a word of ours")
        << QByteArray("[view]\nzoom=2\nfullScreen=true\nscreen=@Invalid()\n") << std::optional(2.0)
        << true << "";
}

void TestKeptView::fileGivesWhatMakesSense() {
    QFETCH(QByteArray, file);
    QFETCH(std::optional<double>, zoom);
    QFETCH(bool, fullScreen);
    QFETCH(QString, screen);
    WriteFile(file);
    const KeptView kept = ReadKeptView();
    QCOMPARE(kept.zoom, zoom);
    QCOMPARE(kept.fullScreen, fullScreen);
    QCOMPARE(kept.screen, screen);
}

void TestKeptView::unreadableFileGivesTheDefaults() {
    // A folder where the file should be: it can be neither read nor written.
    QVERIFY(QDir(folder_->path()).mkpath(QStringLiteral("org.example/escalator.conf")));
    const KeptView kept = ReadKeptView();
    QCOMPARE(kept.zoom, std::nullopt);
    QCOMPARE(kept.fullScreen, false);
    WriteKeptView({2.0, false, QString()});  // says so in a line, and goes on
    QVERIFY(QFileInfo(FileName()).isDir());
}

void TestKeptView::corruptFileIsWrittenAfresh() {
    WriteFile(Bytes("\x00\xff[view\nzoom=\x01\n"));
    WriteKeptView({0.75, false, QStringLiteral("screen")});
    const KeptView kept = ReadKeptView();
    QCOMPARE(kept.zoom, std::optional(0.75));
    QCOMPARE(kept.screen, QStringLiteral("screen"));
}

void TestKeptView::commandLineWinsOverWhatWasKept_data() {
    QTest::addColumn<std::optional<double>>("askedZoom");
    QTest::addColumn<bool>("askedFullScreen");
    QTest::addColumn<std::optional<double>>("keptZoom");
    QTest::addColumn<bool>("keptFullScreen");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<bool>("fullScreen");
    const std::optional<double> none;
    QTest::addRow("first start") << none << false << none << false << 1.0 << false;
    QTest::addRow("kept") << none << false << std::optional(1.5) << true << 1.5 << true;
    QTest::addRow("--scale") << std::optional(2.0) << false << std::optional(1.5) << true << 2.0
                             << false;
    // Full screen for this start; F11 brings back the window at the zoom kept.
    QTest::addRow("--fullscreen") << none << true << std::optional(1.5) << false << 1.5 << true;
    QTest::addRow("both") << std::optional(0.75) << true << none << false << 0.75 << true;
}

void TestKeptView::commandLineWinsOverWhatWasKept() {
    QFETCH(std::optional<double>, askedZoom);
    QFETCH(bool, askedFullScreen);
    QFETCH(std::optional<double>, keptZoom);
    QFETCH(bool, keptFullScreen);
    QFETCH(double, zoom);
    QFETCH(bool, fullScreen);
    const ViewAtStart view = ChooseViewAtStart(askedZoom, askedFullScreen,
                                               {keptZoom, keptFullScreen, QStringLiteral("DP-1")});
    QCOMPARE(view.zoom, zoom);
    QCOMPARE(view.fullScreen, fullScreen);
    QCOMPARE(view.screen, QStringLiteral("DP-1"));  // the screen is kept either way
}

void TestKeptView::keptIsWhatTheKeysChose_data() {
    QTest::addColumn<std::optional<double>>("keysZoom");
    QTest::addColumn<int>("keysFullScreen");  // -1: not chosen
    QTest::addColumn<std::optional<double>>("zoom");
    QTest::addColumn<bool>("fullScreen");
    const std::optional<double> none;
    // Kept before: x2, full screen.
    QTest::addRow("nothing chosen") << none << -1 << std::optional(2.0) << true;
    QTest::addRow("a zoom chosen") << std::optional(1.25) << -1 << std::optional(1.25) << true;
    QTest::addRow("out of full screen") << none << 0 << std::optional(2.0) << false;
    QTest::addRow("both") << std::optional(0.5) << 1 << std::optional(0.5) << true;
}

void TestKeptView::keptIsWhatTheKeysChose() {
    QFETCH(std::optional<double>, keysZoom);
    QFETCH(int, keysFullScreen);
    QFETCH(std::optional<double>, zoom);
    QFETCH(bool, fullScreen);
    const std::optional<bool> chosen =
        keysFullScreen < 0 ? std::nullopt : std::optional<bool>(keysFullScreen == 1);
    const KeptView kept =
        ViewToKeep({2.0, true, QStringLiteral("DP-1")}, keysZoom, chosen, QStringLiteral("DP-2"));
    QCOMPARE(kept.zoom, zoom);
    QCOMPARE(kept.fullScreen, fullScreen);
    QCOMPARE(kept.screen, QStringLiteral("DP-2"));
}

void TestKeptView::linkToARegularFileIsFollowed() {
    // Settings kept in a folder of dotfiles, linked to from where the program looks.
    const QString dotfiles = folder_->filePath(QStringLiteral("dotfiles/escalator.conf"));
    QVERIFY(QDir().mkpath(QFileInfo(dotfiles).absolutePath()));
    QVERIFY(QDir().mkpath(QFileInfo(FileName()).absolutePath()));
    QFile target(dotfiles);
    QVERIFY(target.open(QIODevice::WriteOnly));
    target.write("[view]\nzoom=2\n");
    target.close();
    QVERIFY(QFile::link(dotfiles, FileName()));
    QCOMPARE(ReadKeptView().zoom, std::optional(2.0));
    WriteKeptView({1.5, false, QString()});
    QVERIFY(QFileInfo(FileName()).isSymLink());
    QSettings written(dotfiles, QSettings::IniFormat);
    QCOMPARE(written.value(QStringLiteral("view/zoom")).toDouble(), 1.5);
    QCOMPARE(ReadKeptView().zoom, std::optional(1.5));
}

void TestKeptView::notARegularFileIsLeftAlone_data() {
    QTest::addColumn<Thing>("thing");
    QTest::addRow("FIFO") << Thing::Fifo;
    QTest::addRow("socket") << Thing::Socket;
    QTest::addRow("folder") << Thing::Folder;
    QTest::addRow("device") << Thing::Device;
    QTest::addRow("link to a FIFO") << Thing::LinkToFifo;
}

void TestKeptView::notARegularFileIsLeftAlone() {
    QFETCH(Thing, thing);
    QVERIFY(QDir(folder_->path()).mkpath(QStringLiteral("org.example")));
    if (!Make(thing, FileName(), folder_->filePath(QStringLiteral("fifo")))) {
        SKIP_TEST("this system does not let the test make it");
    }
    const mode_t before = KindAt(FileName());
    KeptView kept{3.0, true, QStringLiteral("x")};
    WithinTenSeconds("reading the settings", [&kept] { kept = ReadKeptView(); });
    QCOMPARE(kept.zoom, std::nullopt);
    QCOMPARE(kept.fullScreen, false);
    QCOMPARE(kept.screen, QString());
    WithinTenSeconds("writing the settings", [] { WriteKeptView({2.0, true, QString()}); });
    QCOMPARE(KindAt(FileName()), before);
}

void TestKeptView::hugeFileIsNotReadAndIsMadeAfresh() {
    // The view first, then megabytes of keys that are none of the program's.
    QByteArray bytes("[view]\nzoom=2\n[junk]\n");
    const QByteArray junk = QByteArray(100, 'x');
    for (int key = 0; bytes.size() < 8 * 1024 * 1024; ++key) {
        bytes += 'k' + QByteArray::number(key) + '=' + junk + '\n';
    }
    WriteFile(bytes);
    QCOMPARE(ReadKeptView().zoom, std::nullopt);
    WriteKeptView({1.5, false, QStringLiteral("DP-1")});
    // Written with the program's keys alone.
    QCOMPARE(Contents(FileName()), QByteArray("[view]\nfullScreen=false\nscreen=DP-1\nzoom=1.5\n"));
    QCOMPARE(ReadKeptView().zoom, std::optional(1.5));
}

void TestKeptView::schoolPresetsUnderTheUsersFile_data() {
    QTest::addColumn<QByteArray>("first");   // the first system folder's file; empty: none
    QTest::addColumn<QByteArray>("second");  // the second's
    QTest::addColumn<QByteArray>("user");    // the user's file
    QTest::addColumn<std::optional<double>>("zoom");
    QTest::addColumn<bool>("fullScreen");
    QTest::addColumn<QString>("screen");
    const std::optional<double> none;
    const QByteArray x15("[view]\nzoom=1.5\n");
    QTest::addRow("x1.5 for a new user")
        << x15 << QByteArray() << QByteArray() << std::optional(1.5) << false << "";
    QTest::addRow("full screen on the projector")
        << QByteArray("[view]\nfullScreen=true\nscreen=HDMI-1\n") << QByteArray() << QByteArray()
        << none << true << "HDMI-1";
    QTest::addRow("the user's choice wins")
        << QByteArray("[view]\nzoom=1.5\nfullScreen=true\n") << QByteArray()
        << QByteArray("[view]\nzoom=2\nfullScreen=false\nscreen=DP-1\n") << std::optional(2.0)
        << false << "DP-1";
    QTest::addRow("the user's nonsense gives the preset")
        << x15 << QByteArray() << QByteArray("[view]\nzoom=huge\nfullScreen=yes\n")
        << std::optional(1.5) << false << "";
    QTest::addRow("the first folder wins") << x15 << QByteArray("[view]\nzoom=3\nfullScreen=true\n")
                                           << QByteArray() << std::optional(1.5) << true << "";
    QTest::addRow("a corrupt preset is passed over")
        << Bytes("\x00\xff[view\nzoom=\x01\n") << QByteArray("[view]\nzoom=1.25\n") << QByteArray()
        << std::optional(1.25) << false << "";
}

void TestKeptView::schoolPresetsUnderTheUsersFile() {
    QFETCH(QByteArray, first);
    QFETCH(QByteArray, second);
    QFETCH(QByteArray, user);
    QFETCH(std::optional<double>, zoom);
    QFETCH(bool, fullScreen);
    QFETCH(QString, screen);
    if (!first.isEmpty()) {
        WriteFileAt(SystemFileName(0), first);
    }
    if (!second.isEmpty()) {
        WriteFileAt(SystemFileName(1), second);
    }
    if (!user.isEmpty()) {
        WriteFile(user);
    }
    const KeptView kept = ReadKeptView();
    QCOMPARE(kept.zoom, zoom);
    QCOMPARE(kept.fullScreen, fullScreen);
    QCOMPARE(kept.screen, screen);
}

// A shared or kiosk account: the view is read, never written.
void TestKeptView::keepFalseWritesNothing_data() {
    QTest::addColumn<QByteArray>("system");
    QTest::addColumn<QByteArray>("user");  // empty: no file
    QTest::addRow("in the system's file, a new user")
        << QByteArray("[view]\nzoom=1.5\nkeep=false\n") << QByteArray();
    QTest::addRow("in the system's file, a user's file kept before")
        << QByteArray("[view]\nkeep=false\n") << QByteArray("[view]\nzoom=2\n");
    QTest::addRow("in the user's file")
        << QByteArray() << QByteArray("[view]\nzoom=1.25\nkeep=false\n");
}

void TestKeptView::keepFalseWritesNothing() {
    QFETCH(QByteArray, system);
    QFETCH(QByteArray, user);
    if (!system.isEmpty()) {
        WriteFileAt(SystemFileName(0), system);
    }
    if (!user.isEmpty()) {
        WriteFile(user);
    }
    const KeptView kept = ReadKeptView();
    QVERIFY(kept.zoom.has_value());  // read all the same
    // The teacher zoomed in: what the end would keep.
    WriteKeptView(ViewToKeep(kept, 3.0, true, QStringLiteral("DP-1")));
    QCOMPARE(QFileInfo::exists(FileName()), !user.isEmpty());
    QCOMPARE(Contents(FileName()), user);
    QCOMPARE(QDir(folder_->filePath("org.example")).entryList(QDir::Files | QDir::Hidden),
             user.isEmpty() ? QStringList() : QStringList{"escalator.conf"});
    QCOMPARE(ReadKeptView().zoom, kept.zoom);
}

void TestKeptView::presetIsLeftOutOfTheUsersFile() {
    WriteFileAt(SystemFileName(0), "[view]\nzoom=1.5\nscreen=HDMI-1\n");
    const KeptView kept = ReadKeptView();
    QCOMPARE(kept.zoom, std::optional(1.5));
    // Nothing chosen: the user's file holds what the school did not preset.
    WriteKeptView(ViewToKeep(kept, std::nullopt, std::nullopt, QStringLiteral("HDMI-1")));
    QCOMPARE(Contents(FileName()), QByteArray("[view]\nfullScreen=false\n"));
    // So the school's next preset reaches this account too.
    WriteFileAt(SystemFileName(0), "[view]\nzoom=2\nscreen=HDMI-2\n");
    QCOMPARE(ReadKeptView().zoom, std::optional(2.0));
    QCOMPARE(ReadKeptView().screen, QStringLiteral("HDMI-2"));
    // A choice of the teacher's is kept over it.
    WriteKeptView(ViewToKeep(ReadKeptView(), 0.75, std::nullopt, QStringLiteral("HDMI-2")));
    QCOMPARE(Contents(FileName()), QByteArray("[view]\nfullScreen=false\nzoom=0.75\n"));
}

void TestKeptView::systemFileThatIsNoFileIsNotOpened() {
    QVERIFY(QDir().mkpath(QFileInfo(SystemFileName(0)).absolutePath()));
    QVERIFY(Make(Thing::Fifo, SystemFileName(0), QString()));
    WriteFileAt(SystemFileName(1), "[view]\nzoom=1.25\n");
    KeptView kept;
    WithinTenSeconds("reading the settings", [&kept] { kept = ReadKeptView(); });
    QCOMPARE(kept.zoom, std::optional(1.25));
    WithinTenSeconds("writing the settings", [] { WriteKeptView({2.0, true, QString()}); });
    QCOMPARE(KindAt(SystemFileName(0)), static_cast<mode_t>(S_IFIFO));
    QCOMPARE(ReadKeptView().zoom, std::optional(2.0));
}

QTEST_GUILESS_MAIN(TestKeptView)
#include "test_kept_view.moc"
