/*
 * Mutes and unmutes the whole program through SFML's global listener volume, and shows a small
 * sign of the new state. toggle flips the state and starts a countdown, step runs it down, and
 * draw paints the sign until it reaches zero. The sign comes from rows of characters, each cell
 * becoming one coloured square.
 */
#include "shell/SoundSwitch.hpp"

#include <SFML/Audio/Listener.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <array>

namespace mog {

namespace {
constexpr float fullVolume = 100.f;
// The sign is drawn pixel for pixel from these rows: '#' the speaker, '~' its waves, 'x'
// the cross, anything else the black plate behind them.
constexpr int signWidth = 11;
constexpr int signHeight = 9;
constexpr int signMargin = 2;
using SignRows = std::array<const char*, signHeight>;
const SignRows soundOnSign = {
    "...........",
    "....#...~..",
    "...##.~..~.",
    ".####..~.~.",
    ".####..~.~.",
    ".####..~.~.",
    "...##.~..~.",
    "....#...~..",
    "...........",
};
const SignRows mutedSign = {
    "...........",
    "....#......",
    "...##.x...x",
    ".####..x.x.",
    ".####...x..",
    ".####..x.x.",
    "...##.x...x",
    "....#......",
    "...........",
};
const sf::Color plateColour = sf::Color::Black;
const sf::Color speakerColour = sf::Color::White;
const sf::Color waveColour(77, 240, 255);
const sf::Color crossColour(182, 31, 33);

sf::Color colourOf(char cell)
{
    switch (cell) {
    case '#':
        return speakerColour;
    case '~':
        return waveColour;
    case 'x':
        return crossColour;
    default:
        return plateColour;
    }
}

void addPixel(sf::VertexArray& pixels, float x, float y, sf::Color colour)
{
    // The corners go round the square in order, as sf::Quads needs: every four vertices make one
    // quad.
    pixels.append({{x, y}, colour});
    pixels.append({{x + 1, y}, colour});
    pixels.append({{x + 1, y + 1}, colour});
    pixels.append({{x, y + 1}, colour});
}
} // namespace

void SoundSwitch::toggle()
{
    mute(!muted);
    // Toggling again while the sign shows starts the full count afresh.
    signTimer = signSteps;
}

void SoundSwitch::mute(bool on)
{
    muted = on;
    sf::Listener::setGlobalVolume(muted ? 0.f : fullVolume);
}

void SoundSwitch::step()
{
    if (signTimer > 0)
        --signTimer;
}

void SoundSwitch::draw(sf::RenderTarget& target, const sf::Transform& canvasToTarget, unsigned canvasWidth) const
{
    if (signTimer == 0)
        return;
    const SignRows& rows = muted ? mutedSign : soundOnSign;
    // On a canvas 167 wide, left is 167 - 11 - 2 = 154, so the sign covers columns 154 to 164 and
    // leaves two free. Converting the width to float first keeps a canvas narrower than 13 from
    // wrapping round as unsigned.
    const float left = static_cast<float>(canvasWidth) - signWidth - signMargin;
    const float top = signMargin;
    sf::VertexArray pixels(sf::Quads);
    for (int y = 0; y < signHeight; ++y) {
        for (int x = 0; x < signWidth; ++x)
            addPixel(pixels, left + x, top + y, colourOf(rows[y][x]));
    }
    target.draw(pixels, canvasToTarget);
}

} // namespace mog
