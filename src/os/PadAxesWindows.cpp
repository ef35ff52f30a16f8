#include "os/PadAxes.hpp"

namespace mog {

bool povUpIsPositiveHere()
{
    return true;
}

} // namespace mog
