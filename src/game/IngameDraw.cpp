#include "game/Ingame.hpp"

#include "gfx/BitmapText.hpp"
#include "gfx/TextContrast.hpp"
#include "shell/Application.hpp"

#include <algorithm>
#include <cmath>

namespace mog {

namespace {
constexpr float farLaneY = 43;
constexpr float nearLaneY = 59;
constexpr int monsterCellSize = 15;
// The monster changes its walking cell every 10 steps of walking.
constexpr std::int32_t stepsPerWalkCell = 10;
const sf::Vector2i backBiteCell(32, 43);
const sf::Vector2i frontBiteCell(22, 31);
const sf::Vector2i lifebarRow(32, 8);
// Each row of the bar's image holds three hearts, one every 10 pixels; its top row holds them
// all empty. On the canvas the bar holds five hearts a line, which keep left of the widest
// progress in the top right corner; more go on a line below.
constexpr std::int32_t heartsPerRow = 3;
constexpr int heartWidth = 10;
constexpr std::int32_t heartsPerLine = 5;
// In the new look the objective stands this many rows under the hearts' last line.
constexpr int objectiveBelowHearts = 1;
// Round an empty heart, light enough to stand out from the night sky as the dark heart does not.
const sf::Color emptyHeartOutline(200, 200, 215);
// While the monster is immune the bar shakes 2 pixels either way, 32 degrees per step.
constexpr double shakeAmplitude = 2;
constexpr std::int32_t shakeDegreesPerStep = 32;
constexpr double pi = 3.14159265358979323846;
constexpr int counterX = 5;
constexpr int counterRise = 9;
// The near layer is solid from this row down, over the road's lower edge.
constexpr int nearLayerTop = 80;
// The walking monster's part under the near layer shows through it, dimmed.
constexpr sf::Uint8 seenThroughAlpha = 150;
// The lurking monster's eyes in the front hole's image.
const sf::IntRect leftLurkEye(6, 6, 5, 3);
const sf::IntRect rightLurkEye(15, 6, 5, 3);

const sf::Vector2f mirrored(-1, 1);
const sf::Vector2f unmirrored(1, 1);
} // namespace

void Ingame::draw(sf::RenderTarget& target)
{
    backSprite.setPosition(static_cast<float>(scrollX), 0);
    target.draw(backSprite);
    drawPassersBy(target, farLane, backSidewalkY);
    middleSprite.setPosition(static_cast<float>(scrollX), 0);
    target.draw(middleSprite);
    drawHoleMark(target, true);
    drawMonsterBelow(target);
    drawBackBite(target);
    drawCars(target);
    frontSprite.setPosition(static_cast<float>(scrollX), 0);
    target.draw(frontSprite);
    drawHoleMark(target, false);
    drawFrontLurk(target);
    drawPassersBy(target, nearLane, frontSidewalkY);
    drawFrontBite(target);
    drawCoveredMonster(target);
    drawBiteMarks(target);
    // The new look's hearts stand over any message that reaches them.
    if (context->settings.current().classic)
        drawHealthBar(target);
    for (const FloatingText& message : floatingTexts)
        drawFloatingText(target, message);
    if (!context->settings.current().classic)
        drawHealthBar(target);
    // A demo's sign stands where the progress would: the progress is the player's own.
    if (context->settings.current().classic)
        drawEatenCounter(target);
    else if (!demo)
        drawProgress(target);
    drawHint(target);
    drawPointer(target);
    if (demo)
        drawDemoSign(target);
    drawFades(target);
}

void Ingame::drawMonsterBelow(sf::RenderTarget& target)
{
    if (!atHole) {
        const int cell = (walkCounter / stepsPerWalkCell) % 2;
        monsterSprite.setTextureRect({cell * monsterCellSize, 0, monsterCellSize, monsterCellSize});
        monsterSprite.setPosition(static_cast<float>(monsterX + scrollX), static_cast<float>(monsterY));
        target.draw(monsterSprite);
    } else if (holeIndex <= lastBackHole) {
        const sf::IntRect& hole = holeRect(holeIndex);
        backLurkSprite.setPosition(static_cast<float>(hole.left + scrollX), static_cast<float>(hole.top));
        target.draw(backLurkSprite);
    }
}

// The figure is centred on the 26-pixel hole and stands on its lower edge.
void Ingame::drawBackBite(sf::RenderTarget& target)
{
    if (biteTimer == 0 || holeIndex > lastBackHole)
        return;
    const int frame = biteFrames[static_cast<std::size_t>(biteTimer / 4)];
    monsterBackSprite.setTextureRect({backBiteCell.x * frame, 0, backBiteCell.x, backBiteCell.y});
    const float height = monsterBackSprite.getGlobalBounds().height;
    const sf::IntRect& hole = holeRect(holeIndex);
    monsterBackSprite.setPosition(static_cast<float>(hole.left + scrollX - 3), hole.top - height + 3);
    target.draw(monsterBackSprite);
}

void Ingame::drawCars(sf::RenderTarget& target)
{
    for (const std::int32_t lane : {farLane, nearLane}) {
        for (StreetActor& car : cars) {
            if (car.lane != lane)
                continue;
            car.sprite.setScale(lane == farLane ? mirrored : unmirrored);
            car.sprite.setPosition(static_cast<float>(scrollX + car.x), lane == farLane ? farLaneY : nearLaneY);
            target.draw(car.sprite);
        }
    }
}

void Ingame::drawFrontLurk(sf::RenderTarget& target)
{
    if (!atHole || holeIndex <= lastBackHole)
        return;
    const sf::IntRect& hole = holeRect(holeIndex);
    frontLurkSprite.setPosition(static_cast<float>(hole.left + scrollX), static_cast<float>(hole.top));
    target.draw(frontLurkSprite);
}

// Passers-by face the way they walk: mirrored about their middle column when walking left.
void Ingame::drawPassersBy(sf::RenderTarget& target, std::int32_t lane, float y)
{
    for (StreetActor& passerBy : passersBy) {
        if (passerBy.lane != lane)
            continue;
        passerBy.sprite.setScale(passerBy.speed < 0 ? mirrored : unmirrored);
        const int cell = static_cast<int>(passerBy.walkPhase) % 2;
        passerBy.sprite.setTextureRect(
            {passerByKindStride * passerBy.kind + passerByCellWidth * cell, 0, passerByCellWidth, passerByCellHeight});
        passerBy.sprite.setPosition(static_cast<float>(scrollX + passerBy.x), y);
        target.draw(passerBy.sprite);
    }
}

// The figure is centred on the hole and stands 2 pixels above its lower edge.
void Ingame::drawFrontBite(sf::RenderTarget& target)
{
    if (biteTimer == 0 || holeIndex <= lastBackHole)
        return;
    const int frame = biteFrames[static_cast<std::size_t>(biteTimer / 4)];
    monsterFrontSprite.setTextureRect({frontBiteCell.x * frame, 0, frontBiteCell.x, frontBiteCell.y});
    const float height = monsterFrontSprite.getGlobalBounds().height;
    const sf::IntRect& hole = holeRect(holeIndex);
    monsterFrontSprite.setPosition(static_cast<float>(hole.left + scrollX + 2), hole.top + hole.height - height - 2);
    target.draw(monsterFrontSprite);
}

// Passers-by walk over a monster lurking in a front hole, and the near layer covers the
// monster walking at the road's lower edge: it shows through them, so that it is never lost.
void Ingame::drawCoveredMonster(sf::RenderTarget& target)
{
    if (context->settings.current().classic)
        return;
    if (!atHole)
        drawWalkingMonsterUnderNearLayer(target);
    else if (holeIndex > lastBackHole && biteTimer == 0)
        drawLurkingEyes(target);
}

void Ingame::drawWalkingMonsterUnderNearLayer(sf::RenderTarget& target)
{
    const sf::FloatRect drawn = monsterSprite.getGlobalBounds();
    const int coveredRows = static_cast<int>(drawn.top + drawn.height) - nearLayerTop;
    if (coveredRows <= 0)
        return;
    const sf::IntRect cell = monsterSprite.getTextureRect();
    sf::Sprite covered(textures[monsterTexture],
                       {cell.left, cell.top + cell.height - coveredRows, cell.width, coveredRows});
    covered.setPosition(drawn.left, drawn.top + drawn.height - static_cast<float>(coveredRows));
    covered.setColor({255, 255, 255, seenThroughAlpha});
    target.draw(covered);
}

void Ingame::drawLurkingEyes(sf::RenderTarget& target)
{
    const sf::IntRect& hole = holeRect(holeIndex);
    for (const sf::IntRect& eye : {leftLurkEye, rightLurkEye}) {
        sf::Sprite eyeSprite(textures[frontLurkTexture], eye);
        eyeSprite.setPosition(static_cast<float>(hole.left + scrollX + eye.left),
                              static_cast<float>(hole.top + eye.top));
        target.draw(eyeSprite);
    }
}

// A run of more hearts than a row of the image holds draws the bar in pieces of up to three
// hearts, each a row cut to its hearts, side by side and line under line. Health can fall
// below 0 during the leave to the game-over screen: the bar then stays empty rather than
// reading above its image.
void Ingame::drawHealthBar(sf::RenderTarget& target)
{
    sf::Vector2f position = lifebarPosition;
    if (hurtTimer > 0) {
        const double angle = (hurtTimer * shakeDegreesPerStep) * pi / 180;
        position.x = static_cast<float>(lifebarPosition.x + shakeAmplitude * std::cos(angle));
    }
    if (!context->settings.current().classic)
        drawEmptyHeartOutlines(target, position);
    for (std::int32_t lineStart = 0; lineStart < hearts; lineStart += heartsPerLine) {
        const std::int32_t lineEnd = std::min(lineStart + heartsPerLine, hearts);
        const auto y = position.y + static_cast<float>(lifebarRow.y * (lineStart / heartsPerLine));
        for (std::int32_t first = lineStart; first < lineEnd; first += heartsPerRow) {
            const std::int32_t shown = std::min(heartsPerRow, lineEnd - first);
            const std::int32_t full = std::clamp(health - first, 0, shown);
            const int width = lifebarRow.x - heartWidth * (heartsPerRow - shown);
            lifebarSprite.setTextureRect({0, lifebarRow.y * full, width, lifebarRow.y});
            lifebarSprite.setPosition(position.x + static_cast<float>(heartWidth * (first - lineStart)), y);
            target.draw(lifebarSprite);
        }
    }
}

// Each empty heart's own shape in the outline colour, a pixel off every way, under the bar.
// The bar's pieces start every three hearts of a line, each with the image's first heart.
void Ingame::drawEmptyHeartOutlines(sf::RenderTarget& target, sf::Vector2f barPosition)
{
    for (std::int32_t heart = std::max(health, 0); heart < hearts; ++heart) {
        const std::int32_t column = heart % heartsPerLine;
        const std::int32_t line = heart / heartsPerLine;
        sf::Sprite outline(emptyHeartShape, {heartWidth * (column % heartsPerRow), 0, heartWidth, lifebarRow.y});
        outline.setColor(emptyHeartOutline);
        const sf::Vector2f place = barPosition +
            sf::Vector2f(static_cast<float>(heartWidth * column), static_cast<float>(lifebarRow.y * line));
        for (int dy = -1; dy <= 1; ++dy) {
            for (int dx = -1; dx <= 1; ++dx) {
                if (dx == 0 && dy == 0)
                    continue;
                outline.setPosition(place + sf::Vector2f(static_cast<float>(dx), static_cast<float>(dy)));
                target.draw(outline);
            }
        }
    }
}

// One colour per message and frame, set even when nothing of it shows: the classic eaten
// counter is drawn in whatever colour the last message left. Over the dark edge a colour too
// dark to read is drawn lighter, from the same random draw.
void Ingame::drawFloatingText(sf::RenderTarget& target, const FloatingText& message)
{
    const sf::Color colour = message.flashing ? context->flashes.next() : sf::Color::White;
    glyphSprite.setColor(context->settings.current().classic ? colour : readableOnEdge(colour));
    const auto shown = std::min(static_cast<std::size_t>(std::max(message.shownChars, 0)), message.text.size());
    if (shown == 0)
        return;
    // Lines are broken on the whole text, so a line being typed out does not jump once it
    // reaches the edge.
    const int left = message.worldAnchored ? message.x + scrollX : message.x;
    const auto right = static_cast<std::int32_t>(app->canvasWidth());
    const std::string lines = breakLines(glyphSprite, message.text, left, right).substr(0, shown);
    int y = message.y + shownDrop(message);
    for (std::size_t lineStart = 0; lineStart < lines.size(); y += lineHeight) {
        const std::size_t lineEnd = std::min(lines.find('\n', lineStart), lines.size());
        drawStreetText(target, lines.substr(lineStart, lineEnd - lineStart), left, y);
        lineStart = lineEnd + 1;
    }
}

// The new look's hearts would cover the objective's first lines where the game keeps it: it is
// drawn under their last line instead.
int Ingame::shownDrop(const FloatingText& message) const
{
    if (context->settings.current().classic || !isObjective(message))
        return 0;
    const std::int32_t heartLines = (hearts + heartsPerLine - 1) / heartsPerLine;
    const int heartsBottom = static_cast<int>(lifebarPosition.y) + lifebarRow.y * heartLines;
    return std::max(heartsBottom + objectiveBelowHearts - message.y, 0);
}

void Ingame::drawEatenCounter(sf::RenderTarget& target)
{
    // Drawn in whatever colour the last message left on the sprite.
    const int y = static_cast<int>(app->canvasHeight()) - counterRise;
    drawText(target, glyphSprite, std::to_string(eatenCount), counterX, y, keepColour);
}

// Text over the street in the sprite's colour, with the dark edge that reads over any
// picture; the classic look draws it bare.
void Ingame::drawStreetText(sf::RenderTarget& target, const std::string& text, int x, int y)
{
    if (context->settings.current().classic)
        drawText(target, glyphSprite, text, x, y, keepColour);
    else
        drawEdgedText(target, glyphSprite, text, x, y);
}

void Ingame::drawFades(sf::RenderTarget& target)
{
    // The last steps of a completed level wipe to black, one pattern a step, into the next
    // level's fade-in; a leave under way keeps its own progress.
    const std::int32_t levelFadeStart = levelDoneSteps - fadeSteps;
    const bool levelFading = levelDoneTimer >= levelFadeStart && levelDoneTimer < levelDoneSteps;
    if (leaving)
        drawFadeOverlay(target, glyphSprite, fadeStep);
    else if (levelFading)
        drawFadeOverlay(target, glyphSprite, levelDoneTimer - levelFadeStart + 1);
    if (fadeIn != 0)
        drawFadeOverlay(target, glyphSprite, fadeIn);
}

} // namespace mog
