#pragma once

#include <cstdint>

namespace mog {

// Moves a menu's highlight from chosen to `to`, the items running from first to last without
// wrapping round. True only when the highlight really moved: a move past either end, or onto
// the item already chosen, leaves it where it is, and the menu makes no sound for it.
bool moveChoice(std::int32_t& chosen, std::int32_t to, std::int32_t first, std::int32_t last);

} // namespace mog
