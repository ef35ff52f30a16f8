#pragma once

#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Transform.hpp>
#include <array>
#include <cstdint>

namespace mog {

// M turns every sound, music and effects alike, off and on. For about a second after, a
// small loudspeaker shows which: crossed out when muted, with sound waves when not. The
// classic look shows it in the top right corner of the picture; the new look in the target's
// bottom right corner, clear of the canvas's text. It lies over the shown canvas, never in
// it, so a frozen picture underneath stays as it was.
class SoundSwitch {
public:
    static constexpr std::int32_t signSteps = 30;
    // The sign is drawn pixel for pixel from rows of this many characters.
    static constexpr int signWidth = 11;
    static constexpr int signHeight = 9;
    using SignRows = std::array<const char*, signHeight>;

    bool muted = false;
    std::int32_t signTimer = 0;

    void toggle();
    // Sound on or off as the settings say at start-up, without the sign.
    void mute(bool on);
    // One fixed step: the sign counts down.
    void step();
    // The classic look's sign over the shown canvas while it shows, in canvas pixels placed on
    // the target by canvasToTarget; nothing otherwise.
    void draw(sf::RenderTarget& target, const sf::Transform& canvasToTarget, unsigned canvasWidth) const;
    // The new look's sign, and once it has gone, while muted, the muted sign as a mark: in the
    // bottom right corner of the target, beside or below the canvas, where it covers no play
    // and no text on any screen. Its pixels are as big as the canvas's, or smaller where the
    // room round the canvas is less; a canvas that fills the target to its corner has it over
    // that corner.
    void drawInCorner(sf::RenderTarget& target, const sf::FloatRect& canvasOnTarget, float canvasPixel) const;

private:
    static void drawSign(sf::RenderTarget& target, const SignRows& rows, const sf::Transform& place);
};

} // namespace mog
