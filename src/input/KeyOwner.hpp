#pragma once

namespace mog {

// Whoever the player's keys go to: each screen, and each layer open over one. A key belongs to
// the owner it went down on (HeldKeys), so owners are told apart by which one they are: an
// owner is never copied.
struct KeyOwner {
    // Whether a tap between two steps is held down for one step here (TappedKeys): true for the
    // game, whose steps ask which keys are held, and for its pause, which hands keys back to it.
    bool holdsTaps = false;

    KeyOwner() = default;
    KeyOwner(const KeyOwner&) = delete;
    KeyOwner& operator=(const KeyOwner&) = delete;
};

} // namespace mog
