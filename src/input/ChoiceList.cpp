/*
 * Bounds-checks a menu move; an empty range, last below first, refuses every target.
 */
#include "input/ChoiceList.hpp"

namespace mog {

bool moveChoice(std::int32_t& chosen, std::int32_t to, std::int32_t first, std::int32_t last)
{
    if (to < first || to > last || to == chosen)
        return false;
    chosen = to;
    return true;
}

} // namespace mog
