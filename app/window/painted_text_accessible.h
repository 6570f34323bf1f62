#pragma once

// Installs, once, the accessibility factory for the lesson window and its painted texts:
// the window's accessible children are its widgets followed by the painted texts.
void InstallLessonAccessibility();
