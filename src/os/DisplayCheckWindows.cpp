#include "os/DisplayCheck.hpp"

namespace mog {

// Windows always has a desktop for the window.
DisplayCheck::DisplayCheck() = default;

DisplayCheck::~DisplayCheck() = default;

} // namespace mog
