#include "os/DisplayCheck.hpp"

namespace mog {

// The page is the game's window: there is always one.
DisplayCheck::DisplayCheck() = default;
DisplayCheck::~DisplayCheck() = default;

} // namespace mog
