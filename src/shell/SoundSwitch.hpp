#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Transform.hpp>
#include <cstdint>

namespace mog {

// M turns every sound, music and effects alike, off and on. For about a second after, a
// small loudspeaker in the top right corner of the picture shows which: crossed out when
// muted, with sound waves when not. It lies over the shown canvas, never in it, so a frozen
// picture underneath stays as it was.
class SoundSwitch {
public:
    static constexpr std::int32_t signSteps = 30;

    bool muted = false;
    std::int32_t signTimer = 0;

    void toggle();
    // Sound on or off as the settings say at start-up, without the sign.
    void mute(bool on);
    // One fixed step: the sign counts down.
    void step();
    // Draws the sign over the shown canvas while it shows, in canvas pixels placed on the
    // target by canvasToTarget; nothing otherwise.
    void draw(sf::RenderTarget& target, const sf::Transform& canvasToTarget, unsigned canvasWidth) const;
};

} // namespace mog
