// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QProcess>
#include <QSize>
#include <QString>

// An Xvfb of the test's own, with a screen of the size the test needs (a small screen, a
// large one): it picks a free display number itself and ends with the object. The
// program under test is shown there, away from the X server the other tests share.
class OwnXServer {
  public:
    explicit OwnXServer(QSize screen);
    ~OwnXServer();
    OwnXServer(const OwnXServer&) = delete;
    OwnXServer& operator=(const OwnXServer&) = delete;

    bool Running() const { return !display_.isEmpty(); }
    QString Display() const { return display_; }  // ":N"
    // Ended as a shutdown ends it (so that it clears its lock file), before the object is.
    void End();

  private:
    QProcess server_;
    QString display_;
};
