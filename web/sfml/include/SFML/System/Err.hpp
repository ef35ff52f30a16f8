#pragma once

#include <ostream>

namespace sf {

// Where the stand-in says what went wrong: std::cerr's buffer until someone swaps it.
std::ostream& err();

} // namespace sf
