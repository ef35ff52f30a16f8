/*
 * Mutes through SFML's global listener volume and draws the sign from character rows as coloured
 * quads. toggle() flips the mute and restarts the countdown, step() runs it down, and both draw
 * methods read that state without changing it. They differ in where they place the sign and in
 * whether the muted one outlasts the countdown.
 */
#include "audio/SoundSwitch.hpp"

#include <SFML/Audio/Listener.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <algorithm>
#include <array>
#include <cmath>

namespace mog {

namespace {
constexpr float fullVolume = 100.f;
// The sign's pixels in from the canvas's corner, and the mark's from the target's.
constexpr int signMargin = 2;
// '#' the speaker, '~' its waves, 'x' the cross, anything else the black plate behind them.
const SoundSwitch::SignRows soundOnSign = {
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
const SoundSwitch::SignRows mutedSign = {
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
    pixels.append({{x, y}, colour});
    pixels.append({{x + 1, y}, colour});
    pixels.append({{x + 1, y + 1}, colour});
    pixels.append({{x, y + 1}, colour});
}
} // namespace

void SoundSwitch::toggle()
{
    mute(!muted);
    signTimer = signSteps;
}

void SoundSwitch::mute(bool on)
{
    muted = on;
    // Each source keeps its own volume, so unmuting brings back the mix as it was set.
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
    // On a canvas 167 wide the sign starts at 167 - 11 - 2 = 154. translate() changes the
    // transform it is called on, hence the copy below.
    const float left = static_cast<float>(canvasWidth) - signWidth - signMargin;
    drawSign(target, muted ? mutedSign : soundOnSign, sf::Transform(canvasToTarget).translate(left, signMargin));
}

void SoundSwitch::drawInCorner(sf::RenderTarget& target, const sf::FloatRect& canvasOnTarget, float canvasPixel) const
{
    if (!muted && signTimer == 0)
        return;
    const sf::Vector2f size = target.getView().getSize();
    const float roomRight = size.x - (canvasOnTarget.left + canvasOnTarget.width);
    const float roomBelow = size.y - (canvasOnTarget.top + canvasOnTarget.height);
    float pixel = std::max(std::floor(canvasPixel), 1.f);
    // Room on one side is enough, so it shrinks only while the sign and its margin fit neither
    // beside nor below. At 7 it needs 91 across or 77 down; with 56 beside and 18 below it stops
    // at 4, which needs 52 across.
    while (pixel > 1 && (signWidth + signMargin) * pixel > roomRight && (signHeight + signMargin) * pixel > roomBelow)
        --pixel;
    sf::Transform place;
    place.translate(size.x - (signWidth + signMargin) * pixel, size.y - (signHeight + signMargin) * pixel);
    // Scaling comes after the translation, so the offset stays in target units.
    drawSign(target, muted ? mutedSign : soundOnSign, place.scale(pixel, pixel));
}

void SoundSwitch::drawSign(sf::RenderTarget& target, const SignRows& rows, const sf::Transform& place)
{
    // All 99 cells, the black plate's included, go out in one draw call.
    sf::VertexArray pixels(sf::Quads);
    for (int y = 0; y < signHeight; ++y) {
        for (int x = 0; x < signWidth; ++x)
            addPixel(pixels, static_cast<float>(x), static_cast<float>(y), colourOf(rows[y][x]));
    }
    target.draw(pixels, place);
}

} // namespace mog
