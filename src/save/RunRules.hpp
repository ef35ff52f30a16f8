#pragma once

#include <array>
#include <cstdint>

namespace mog {

// What a run can be, as the records keep it: the game's levels, and the hearts a run can start
// with, fewest first (more make the game easier). The game's own tables agree with these.
constexpr std::int32_t levelCount = 11;
constexpr std::int32_t classicHearts = 3;
constexpr std::array<std::int32_t, 3> heartChoices = {classicHearts, 5, 9};

} // namespace mog
