// What the program keeps from one start to the next: read back as written, and a settings
// file that is missing, unreadable or corrupt gives the defaults without failing.

#include "kept_view.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>
#include <optional>

Q_DECLARE_METATYPE(std::optional<double>)

// The bytes of a literal that holds NUL bytes of its own, without its terminating one.
template <std::size_t N>
QByteArray Bytes(const char (&literal)[N]) {
    return QByteArray(literal, static_cast<qsizetype>(N - 1));
}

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

  private:
    QString FileName() const { return folder_->filePath("org.example/escalator.conf"); }
    void WriteFile(const QByteArray& bytes);
    std::unique_ptr<QTemporaryDir> folder_;
};

void TestKeptView::init() {
    // A folder of its own for each case: Qt keeps what it read of a file by its name.
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder_->path());
}

void TestKeptView::WriteFile(const QByteArray& bytes) {
    QVERIFY(QDir(folder_->path()).mkpath(QStringLiteral("org.example")));
    QFile file(FileName());
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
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
    QTest::addRow("--fullscreen") << none << true << std::optional(1.5) << false << 1.0 << true;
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

QTEST_GUILESS_MAIN(TestKeptView)
#include "test_kept_view.moc"
