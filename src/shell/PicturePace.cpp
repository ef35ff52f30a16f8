/*
 * Decides when a picture is due by counting steps.
 */
#include "shell/PicturePace.hpp"

namespace mog {

void PicturePace::showAtOnce()
{
    resting = false;
}

bool PicturePace::due(std::int64_t steps, bool restingNow)
{
    stepsSincePicture += steps;
    // Both must rest: going to rest or leaving it draws at once.
    if (restingNow && resting && stepsSincePicture < restingPictureSteps)
        return false;
    resting = restingNow;
    stepsSincePicture = 0;
    return true;
}

} // namespace mog
