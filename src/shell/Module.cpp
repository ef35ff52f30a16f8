/*
 * Counts a screen's fade-out; started from 0, the ninth call switches to target.
 */
#include "shell/Module.hpp"

#include "shell/Application.hpp"

namespace mog {

bool Module::countFadeOut(std::int32_t& fadeStep, std::int32_t target)
{
    if (++fadeStep < fadeSteps)
        return false;
    app->currentModule = target;
    return true;
}

} // namespace mog
