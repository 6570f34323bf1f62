// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#include "about_window.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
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
    // The English in a proportional face, as in the help (DejaVu Sans comes with
    // fontconfig); the Japanese in the program's own.
    QFont face = facts_->font();
    face.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("IPAPGothic"),
                      QStringLiteral("Noto Sans CJK JP")});
    facts_->setFont(face);
    facts_->setTextFormat(Qt::RichText);
    facts_->setWordWrap(true);
    facts_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    facts_->setText(
        QStringLiteral(
            // The full-width space is the name's own: kept, not collapsed.
            "<h3><span style='white-space:pre'>比例と反比例　エスカレーター</span><br>"
            "Proportion on the Escalator</h3>"
            "<p>中学校数学「比例と反比例」の授業で使うアニメーションです。人がエスカレーターを上る"
            "様子で、進んだ長さや高さが時間に比例することを示します。<br>An animation for a "
            "junior-high maths lesson on proportion: a figure rides an escalator, and the "
            "distances it goes grow in proportion to the time.</p>"
            "<p>バージョン %1（%2 公開）<br>Version %1, released %2</p>"
            "<p>無料で使えるフリーソフトウェアです（MIT ライセンス）。授業で自由に使い、コピーして"
            "配ることができます。<br>Free software under the MIT licence: use it, copy it and "
            "hand it on freely.</p>"
            "<p>画像（エスカレーターの景色、人、アイコン）は、このプログラムの一部である描画"
            "プログラムで描いたもので、ほかから借りたものはありません。<br>The pictures (the "
            "escalator scene, the figure and the icon) are drawn by a drawing program that is "
            "part of this program; none is taken from elsewhere.</p>"
            "<p>ライセンスの全文は下にあります。 / The licence's text is below.</p>"
            "<p style='color:gray'><small>Qt %3</small></p>")
            .arg(ProgramVersion(), ReleaseDate(), QString::fromLatin1(qVersion())));
    licence_->setReadOnly(true);
    licence_->setPlainText(LicenceText());
    licence_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The licence's lines whole (up to 80 characters), beside its scroll bar.
    licence_->setMinimumWidth(
        QFontMetrics(licence_->font()).horizontalAdvance(QString(82, QLatin1Char('M'))) +
        licence_->verticalScrollBar()->sizeHint().width());
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QStringLiteral("閉じる / Close"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(facts_);
    layout->addWidget(licence_, 1);
    layout->addWidget(buttons);
    resize(640, 520);
}
