// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QPointer>
#include <QWidget>

#include "about_window.h"
class QTextBrowser;

// The help a teacher opens with F1: the keys and what each control does, in Japanese with
// the English beside it, and the way to the About. A window of its own beside the lesson,
// never modal, closed with Esc or its close button; on the lesson's screen, so at the
// lesson's zoom.
class HelpWindow final : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(QWidget& lesson);
    ~HelpWindow() override;

    // Shows it on the lesson's screen, sized to fit there, and raises it.
    void Open();

    QTextBrowser& Text() const { return *text_; }
    // nullptr until the About is first opened.
    AboutWindow* About() const { return about_; }
    void OpenAbout();

    // The lesson's screen is at another zoom: the help follows it, fitted to the screen.
    void FollowZoom();

  signals:
    void Closed();

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void FitScreen();

    QWidget& lesson_;
    QTextBrowser* text_;
    QPointer<AboutWindow> about_;
};

// The rows of the help as the window shows them: two tables, keys first.
QString HelpHtml();
