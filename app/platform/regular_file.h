// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

// What is at a path, a symbolic link followed: a settings file may be a link into a
// folder of dotfiles, but a device, a FIFO, a socket or a folder in its place is never
// opened (opening a FIFO would wait for a writer, reading a device would read forever).
enum class FileKind { Missing, Regular, Other };
FileKind KindOfFile(const QString& path);

// Reads at most `cap` bytes of the regular file at `path`, without waiting for anything;
// `kind` says what was there. Empty for anything but a regular file that could be read.
QByteArray ReadRegularFile(const QString& path, qint64 cap, FileKind& kind);
