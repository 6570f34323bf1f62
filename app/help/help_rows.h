// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QKeySequence>
#include <QString>

#include <vector>

// One line of the teachers' tables: a key or a control, what it does in Japanese, and the
// same in English. The help window shows them; the README's tables "For teachers / 先生方へ"
// and "Keys / キー" carry the same rows, word for word (a test keeps them equal).
//
// A key row with a menu text is also an item of the lesson's right-click menu, in the
// table's order: the item does what `key` does (the program's own shortcut of that key)
// and shows the key beside it. Rows of another `menuGroup` are set apart by a line.
struct HelpRow {
    QString item;
    QString japanese;
    QString english;
    QString menu;  // empty: not in the menu
    QKeySequence key;
    int menuGroup = 0;
};

// What each control of the lesson does, in the window's own order of the table.
const std::vector<HelpRow>& ControlRows();

// The keys, the lesson's own and those the program takes before the controls.
const std::vector<HelpRow>& KeyRows();
