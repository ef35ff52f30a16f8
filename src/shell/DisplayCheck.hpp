#pragma once

#include <string>

namespace mog {

// Why the game can't open a window, such as "no display (DISPLAY is not set)"; empty when the
// display opens. The window library would abort the program instead of saying so, so the
// game asks first, before it touches any of the player's files.
std::string displayProblem();

} // namespace mog
