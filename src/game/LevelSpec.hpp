#pragma once

#include <cstdint>

namespace mog {

// One row of the level table.
struct LevelSpec {
    // Speeds are 1 + (r mod spread) / 10 pixels per step.
    std::int32_t passerSpeed;
    // 0: the level has no cars at all.
    std::int32_t carSpeed;
    // -1: the level never completes.
    std::int32_t eatTarget;
    // -1: every kind counts.
    std::int32_t requiredKind;
    // Non-zero: passers-by walking towards a bite turn back.
    std::int32_t passersFlee;
};

} // namespace mog
