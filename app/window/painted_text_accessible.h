// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

// Installs the accessibility factory for the lesson window and its painted texts: the
// window's accessible children are its widgets followed by the painted texts. It must come
// before anything asks for the window's interface (LessonWindow does it first); installing
// it again changes nothing.
void InstallLessonAccessibility();
