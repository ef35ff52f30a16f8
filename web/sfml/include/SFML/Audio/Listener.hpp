#pragma once

namespace sf {

// The one listener: only its global volume, from 0 to 100.
class Listener {
public:
    static void setGlobalVolume(float volume);
    static float getGlobalVolume();
};

} // namespace sf
