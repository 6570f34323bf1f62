#include "about_window.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <QtGlobal>

QString ProgramVersion() {
    return QStringLiteral(ESCALATOR_VERSION);
}

QString ReleaseDate() {
    return QStringLiteral(ESCALATOR_RELEASE_DATE);  // ISO 8601, as written with the version
}

QString LicenceText() {
    QFile file(QStringLiteral(":/about/LICENSE"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

AboutWindow::AboutWindow(QWidget* parent)
    : QDialog(parent), facts_(new QLabel(this)), licence_(new QPlainTextEdit(this)) {
    setObjectName(QStringLiteral("about"));
    setWindowTitle(QStringLiteral("このプログラムについて / About"));
    setModal(false);
    facts_->setTextFormat(Qt::RichText);
    facts_->setWordWrap(true);
    facts_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    facts_->setText(
        QStringLiteral(
            // The full-width space is the name's own: kept, not collapsed.
            "<h3><span style='white-space:pre'>比例と反比例　エスカレーター</span><br>"
            "Proportion on the Escalator</h3>"
            "<p>版 / Version %1（公開 / released %2）<br>"
            "Qt %3（実行中 / running; built with Qt %4）</p>"
            "<p>絵（エスカレーターの景色、人、アイコン）は、このプログラムの一部である自前の"
            "描画プログラム（assets/draw_pictures）で描いたものです。<br>The pictures (the "
            "escalator scene, the figure and the icon) are drawn by the program's own drawing "
            "program, assets/draw_pictures, part of its source.</p>"
            "<p>ライセンス / Licence: MIT</p>")
            .arg(ProgramVersion(), ReleaseDate(), QString::fromLatin1(qVersion()),
                 QStringLiteral(QT_VERSION_STR)));
    licence_->setReadOnly(true);
    licence_->setAccessibleName(QStringLiteral("ライセンス / Licence"));
    licence_->setPlainText(LicenceText());
    licence_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("閉じる / Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(facts_);
    layout->addWidget(licence_, 1);
    layout->addWidget(buttons);
    resize(640, 520);
}
