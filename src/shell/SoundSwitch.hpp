#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <cstdint>

namespace mog {

// M turns every sound, music and effects alike, off and on. For about a second after, a
// small loudspeaker in the top right corner of the canvas shows which: crossed out when
// muted, with sound waves when not.
class SoundSwitch {
public:
    static constexpr std::int32_t signSteps = 30;

    bool muted = false;
    std::int32_t signTimer = 0;

    void toggle();
    // One fixed step: the sign counts down.
    void step();
    // Draws the sign over the finished picture while it shows; nothing otherwise.
    void draw(sf::RenderTarget& target) const;
};

} // namespace mog
