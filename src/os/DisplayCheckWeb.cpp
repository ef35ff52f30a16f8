#include "os/DisplayCheck.hpp"

namespace mog {

// The page is the game's window: there is always one.
DisplayCheck::DisplayCheck()
{
    // No connection to hold.
    static_cast<void>(display);
}

DisplayCheck::~DisplayCheck() = default;

} // namespace mog
