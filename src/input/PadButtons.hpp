#pragma once

namespace mog {

// The gamepad's button numbers in the usual layout, which some actions have by default.
struct PadButtons {
    // The first face button, and the fourth (the top one).
    static constexpr unsigned face = 0;
    static constexpr unsigned pause = 3;
    // Back (or Select) and Start.
    static constexpr unsigned back = 6;
    static constexpr unsigned start = 7;
};

} // namespace mog
