#include "game/Ingame.hpp"

#include "game/StreetRules.hpp"
#include "gfx/BitmapText.hpp"
#include "gfx/KeptColour.hpp"
#include "shell/Application.hpp"

#include <SFML/Graphics/RectangleShape.hpp>
#include <cmath>
#include <utility>

// The new look's helps over the street: the hint, the mark round the hole it names, the marks
// over the passers-by a bite would catch, and the pointer to the monster.
namespace mog {

namespace {
// The row of a hint's last line: over the back sidewalk, or over the front one while the
// monster's bite from a back hole may rise over the back sidewalk.
constexpr int hintBottomRow = 38;
constexpr int lowHintBottomRow = 84;
// The mark round the hole the hole hint names, in the pale yellow of the street lamps.
const sf::Color holeMarkColour(255, 236, 140);
// The pointer to the monster in the back hole it starts each level in: "You" under a small
// arrow up to the hole, a row clear of it, where the objective over the back sidewalk never
// reaches.
const std::string pointerText = "You";
constexpr int arrowRows = 3;
constexpr int arrowGap = 2;
// The mark over the head of a passer-by a bite would catch: a small arrow down, a row clear
// of the figure's top, in the lamps' yellow.
constexpr int biteMarkGap = 1;
const sf::Color biteMarkColour = holeMarkColour;
} // namespace

bool Ingame::showsHelps() const
{
    const Settings& settings = context->settings.current();
    return !settings.classic && settings.hints && levelDoneTimer == 0;
}

// Clear of the holes and of the monster: over the sky and the back sidewalk, where the
// monster never climbs but for a bite from a back hole; while it is in one, over the front
// sidewalk. A hint's last line sits on its bottom row, so longer hints grow upwards.
void Ingame::drawHint(sf::RenderTarget& target)
{
    if (!showsHelps())
        return;
    const std::vector<std::string> lines = tutorial.lines(*this, context->settings.current());
    // The sprite's colour carries over into the next picture's eaten counter: keep it.
    const KeptColour kept(glyphSprite);
    glyphSprite.setColor(sf::Color::White);
    const auto canvasWidth = static_cast<int>(app->canvasWidth());
    const bool inBackHole = atHole && holeIndex <= lastBackHole;
    const int bottomRow = inBackHole ? lowHintBottomRow : hintBottomRow;
    int y = bottomRow - lineHeight * (static_cast<int>(lines.size()) - 1);
    for (const std::string& line : lines) {
        drawEdgedText(target, glyphSprite, line, (canvasWidth - textWidth(glyphSprite, line) + 1) / 2, y);
        y += lineHeight;
    }
}

// Drawn with the layer that holds the hole, so that the monster and the passers-by stand in
// front of the mark.
void Ingame::drawHoleMark(sf::RenderTarget& target, bool backRow)
{
    const std::int32_t marked = tutorial.markedHole(*this);
    if (!showsHelps() || tutorial.hint(*this) != Tutorial::HoleHint || (marked <= lastBackHole) != backRow)
        return;
    const sf::IntRect& hole = holeRect(marked);
    sf::RectangleShape mark({static_cast<float>(hole.width), static_cast<float>(hole.height)});
    mark.setPosition(static_cast<float>(hole.left + scrollX), static_cast<float>(hole.top));
    mark.setFillColor(sf::Color::Transparent);
    mark.setOutlineThickness(1);
    mark.setOutlineColor(holeMarkColour);
    target.draw(mark);
}

// While a bite could start, the passers-by it would catch, by the bite's own reach, each
// marked over its head. Drawing only: the marks read the street and change nothing.
void Ingame::drawBiteMarks(sf::RenderTarget& target)
{
    if (context->settings.current().classic || !atHole || biteTimer != 0)
        return;
    const BiteReach reach(holeIndex, monsterY);
    for (const StreetActor& passerBy : passersBy) {
        if (!reach.reaches(passerBy.lane, nextX(passerBy)))
            continue;
        const float top = passerBy.lane == backSidewalk ? backSidewalkY : frontSidewalkY;
        drawArrow(target,
                  static_cast<int>(std::floor(passerBy.x)) + scrollX,
                  static_cast<int>(top) - biteMarkGap - arrowRows,
                  true,
                  biteMarkColour);
    }
}

// An arrow arrowRows high pointing down or up, edged like the text, its top row at `top`.
void Ingame::drawArrow(sf::RenderTarget& target, int middle, int top, bool down, sf::Color colour)
{
    for (const auto& [fill, grow] : {std::pair{textEdgeColour, 1}, std::pair{colour, 0}}) {
        for (int row = 0; row < arrowRows; ++row) {
            const int halfWidth = (down ? arrowRows - 1 - row : row) + grow;
            sf::RectangleShape line({static_cast<float>(2 * halfWidth + 1), static_cast<float>(1 + 2 * grow)});
            line.setPosition(static_cast<float>(middle - halfWidth), static_cast<float>(top + row - grow));
            line.setFillColor(fill);
            target.draw(line);
        }
    }
}

// "You" under an arrow up to the hole the monster waits in, both edged like the hints.
void Ingame::drawPointer(sf::RenderTarget& target)
{
    if (!showsHelps() || !tutorial.pointing(*this))
        return;
    const sf::IntRect& hole = holeRect(holeIndex);
    const int middle = hole.left + hole.width / 2 + scrollX;
    const int arrowTop = hole.top + hole.height + arrowGap;
    drawArrow(target, middle, arrowTop, false, sf::Color::White);
    const KeptColour kept(glyphSprite);
    glyphSprite.setColor(sf::Color::White);
    drawEdgedText(target,
                  glyphSprite,
                  pointerText,
                  middle - (textWidth(glyphSprite, pointerText) - 1) / 2,
                  arrowTop + arrowRows + arrowGap);
}

} // namespace mog
