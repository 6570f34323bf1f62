// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

#pragma once

#include <string>

// Without a display the window system would abort the process with a core dump. Before
// it is started, this names what is missing in one line, or returns an empty text when
// a window can be shown (or a platform was chosen that needs no display).
std::string MissingDisplay(int argc, char* argv[]);
