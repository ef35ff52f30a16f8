#pragma once

#include <cstdint>
#include <string>

namespace mog {

// A message that types itself out, stands, then is erased from its end.
struct FloatingText {
    std::string text;
    std::int32_t lifetime = 0;
    // Canvas pixels, or backdrop pixels when worldAnchored.
    std::int32_t x = 0;
    std::int32_t y = 0;
    bool flashing = false;
    bool worldAnchored = false;
    // Leading characters drawn; zero or less draws nothing.
    std::int32_t shownChars = 0;
};

} // namespace mog
