#include "AudioDevice.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <emscripten.h>

namespace sf {
namespace priv {

bool audioReady()
{
    static const bool ready = [] {
        // Node has no Web Audio: no device, and nothing asked of OpenAL.
        if (EM_ASM_INT({
                return (typeof AudioContext != 'undefined' || typeof webkitAudioContext != 'undefined') ? 1 : 0;
            }) == 0)
            return false;
        ALCdevice* device = alcOpenDevice(nullptr);
        if (device == nullptr)
            return false;
        ALCcontext* context = alcCreateContext(device, nullptr);
        return context != nullptr && alcMakeContextCurrent(context) == ALC_TRUE;
    }();
    return ready;
}

} // namespace priv
} // namespace sf
