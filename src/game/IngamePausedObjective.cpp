#include "game/Ingame.hpp"

#include "gfx/BitmapText.hpp"
#include "gfx/KeptColour.hpp"
#include "shell/Application.hpp"

#include <SFML/Graphics/RectangleShape.hpp>
#include <algorithm>

namespace mog {

namespace {
// The lines stand one per 8 pixels, as the objective's do, in groups a little apart, centred
// in a black box with a white frame that grows to hold them, in the middle of the canvas. The
// menu is the last group.
constexpr int linePitch = 8;
constexpr int groupGap = 4;
constexpr int signPadding = 2;
// The group of the player's keys, which gives way when nothing else would fit.
constexpr std::size_t keysGroup = 2;

// The lines broken where they would run wider than width, as long names of the player's keys
// can make them.
std::vector<std::string> fitted(const sf::Sprite& fontSprite, const std::vector<std::string>& lines, int width)
{
    std::vector<std::string> fittedLines;
    for (const std::string& line : lines) {
        const std::vector<std::string> parts = brokenLines(fontSprite, line, 0, width);
        fittedLines.insert(fittedLines.end(), parts.begin(), parts.end());
    }
    return fittedLines;
}

// The lines of the groups and of the menu under them.
int linesWithMenu(const std::vector<std::vector<std::string>>& groups)
{
    int count = static_cast<int>(pauseItems.size());
    for (const std::vector<std::string>& group : groups)
        count += static_cast<int>(group.size());
    return count;
}

// The rows that lines one pitch apart take, without the space under the last one.
int rowsOf(int lines)
{
    return lines * linePitch - 1;
}

// The groups with their lines broken to fit the width. Lines broken in two take the groups' gaps
// first; when even without gaps the groups and the menu would run taller than height, the keys
// give way, so that the objective and the menu show whole.
std::vector<std::vector<std::string>> fittedGroups(const sf::Sprite& fontSprite,
                                                   const std::vector<std::vector<std::string>>& groups, int width,
                                                   int height)
{
    std::vector<std::vector<std::string>> fittedLines;
    for (const std::vector<std::string>& lines : groups)
        fittedLines.push_back(fitted(fontSprite, lines, width));
    if (rowsOf(linesWithMenu(fittedLines)) > height)
        fittedLines.erase(fittedLines.begin() + keysGroup);
    return fittedLines;
}

int widestLine(const sf::Sprite& fontSprite, const std::vector<std::vector<std::string>>& groups)
{
    int widest = 0;
    for (const std::vector<std::string>& group : groups) {
        for (const std::string& line : group)
            widest = std::max(widest, textWidth(fontSprite, line));
    }
    return widest;
}
} // namespace

// While paused the objective stays up for as long as the player wants to read it: the
// level and what to eat, and the keys the player bound.
std::vector<std::vector<std::string>> Ingame::pausedObjective() const
{
    const Settings& settings = context->settings.current();
    const auto key = [&settings](sf::Keyboard::Key ownKey) {
        return boundKeyName(settings, ownKey);
    };
    std::vector<std::string> objective = {"Level " + std::to_string(levelIndex + 1)};
    const std::string amount = level().eatTarget == endless ? "all you can" : std::to_string(level().eatTarget);
    if (level().requiredKind == anyKind) {
        objective.push_back("Eat " + amount + " people");
    } else {
        objective.push_back("Eat " + amount + ", only:");
        objective.push_back(kindNames[static_cast<std::size_t>(level().requiredKind)]);
    }
    std::vector<std::string> keys = {
        key(sf::Keyboard::Left) + "/" + key(sf::Keyboard::Right) + ": walk",
        key(sf::Keyboard::Up) + "/" + key(sf::Keyboard::Down) + ": hide in a hole",
        key(sf::Keyboard::Space) + ": bite from a hole",
    };
    if (level().carSpeed != 0)
        keys.push_back(key(sf::Keyboard::Return) + ": call a car");
    return {{pausedLine}, objective, keys};
}

// Drawn over the frozen street again and again, always the same: nothing in it is random.
void Ingame::drawPausedObjective(sf::RenderTarget& target)
{
    const int canvasWidth = static_cast<int>(app->canvasWidth());
    const int innerHeight = static_cast<int>(app->canvasHeight()) - 2 * signPadding;
    const std::vector<std::vector<std::string>> groups =
        fittedGroups(glyphSprite, pausedObjective(), canvasWidth - 2 * signPadding, innerHeight);
    const int gapCount = static_cast<int>(groups.size());
    const int gap = std::clamp((innerHeight - rowsOf(linesWithMenu(groups))) / gapCount, 0, groupGap);
    int widest = widestLine(glyphSprite, groups);
    for (std::int32_t item = PlayOnItem; item <= LeaveItem; ++item)
        widest = std::max(widest, pauseItemWidth(item));
    const int width = std::min(widest + 2 * signPadding, canvasWidth);
    const int height = rowsOf(linesWithMenu(groups)) + gap * gapCount + 2 * signPadding;
    int y = drawPauseBox(target, width, height).y + signPadding;

    // The sprite's colour carries over into the next picture's eaten counter: keep it.
    const KeptColour kept(glyphSprite);
    glyphSprite.setColor(sf::Color::White);
    for (const std::vector<std::string>& group : groups) {
        for (const std::string& line : group) {
            drawEdgedText(target, glyphSprite, line, centredLeft(line), y);
            y += linePitch;
        }
        y += gap;
    }
    for (std::int32_t item = PlayOnItem; item <= LeaveItem; ++item) {
        drawPauseItem(target, item, y);
        y += linePitch;
    }
}

} // namespace mog
