#include "os/Console.hpp"

namespace mog {

// A terminal or the desktop's log already takes stderr.
struct Console::Copy { };

Console::Console(bool /*copyMessages*/) { }

Console::~Console() = default;

} // namespace mog
