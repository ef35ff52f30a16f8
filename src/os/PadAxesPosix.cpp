#include "os/PadAxes.hpp"

namespace mog {

bool povUpIsPositiveHere()
{
    return false;
}

} // namespace mog
