#pragma once

#include <string>

namespace ui {
class ListBox;
}

namespace rl {

// Why a typed output file name cannot be used as a plain name in its folder ("" when it can).
// The name must stay in its folder on every system: no drive, no separators, no "..", no
// characters Windows refuses, not only blanks, no device names (CON, PRN, AUX, NUL, CONIN$,
// CONOUT$, COM0-9, LPT0-9).
std::string fileNameProblem(const std::string& name);

// Whether a folder's file list holds the name as Windows matches names: "Data.txt" is
// "data.txt".
bool listsFile(const ui::ListBox& list, const std::string& name);

}  // namespace rl
