#pragma once

#include <cstdint>

namespace mog {

// Paused, the picture stands still, and in the background nobody watches it: a picture every
// this many steps (a second) keeps the window alive instead of thirty. Each costs a whole window
// drawn again, which software drawing feels.
constexpr std::int64_t restingPictureSteps = 30;

// When the loop draws a picture: after every pass with a step, but at rest only once a second,
// unless something changed that must show at once.
class PicturePace {
public:
    // Whether the last picture was drawn at rest, and the steps run since it was drawn.
    bool resting = false;
    std::int64_t stepsSincePicture = 0;

    // A new picture at the next pass with a step, even at rest.
    void showAtOnce();
    // Whether a picture is due after `steps` more steps, the game resting now or not.
    bool due(std::int64_t steps, bool restingNow);
};

} // namespace mog
