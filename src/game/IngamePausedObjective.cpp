#include "game/Ingame.hpp"

#include "gfx/BitmapText.hpp"
#include "shell/Application.hpp"

#include <SFML/Graphics/RectangleShape.hpp>
#include <algorithm>
#include <sstream>

namespace mog {

namespace {
// The lines stand one per 8 pixels, as the objective's do, in groups a little apart, centred
// in a black box with a white frame that grows to hold them, in the middle of the canvas.
constexpr int linePitch = 8;
constexpr int groupGap = 4;
constexpr int signPadding = 2;

// The lines broken where they would run wider than width, as long names of the player's keys
// can make them.
std::vector<std::string> fitted(const sf::Sprite& fontSprite, const std::vector<std::string>& lines, int width)
{
    std::vector<std::string> fittedLines;
    for (const std::string& line : lines) {
        std::istringstream broken(breakLines(fontSprite, line, 0, width));
        for (std::string part; std::getline(broken, part);)
            fittedLines.push_back(part);
    }
    return fittedLines;
}
} // namespace

// While paused the objective stays up for as long as the player wants to read it: the
// level and what to eat, the keys the player bound, and how to play on.
std::vector<std::vector<std::string>> Ingame::pausedObjective() const
{
    const Settings& settings = app->settings;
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
    return {{pausedLine}, objective, keys, {resumeLine()}};
}

// Drawn over the frozen street again and again, always the same: nothing in it is random.
void Ingame::drawPausedObjective(sf::RenderTarget& target)
{
    const int canvasWidth = static_cast<int>(app->canvasWidth());
    const int canvasHeight = static_cast<int>(app->canvasHeight());
    std::vector<std::vector<std::string>> groups;
    int widest = 0;
    int lineCount = 0;
    for (const std::vector<std::string>& lines : pausedObjective()) {
        groups.push_back(fitted(glyphSprite, lines, canvasWidth - 2 * signPadding));
        for (const std::string& line : groups.back())
            widest = std::max(widest, textWidth(glyphSprite, line));
        lineCount += static_cast<int>(groups.back().size());
    }
    // Lines broken in two take the groups' gaps first, so that the sign stays on the canvas.
    const int spareRows = canvasHeight - 2 * signPadding - (lineCount * linePitch - 1);
    const int gap = std::clamp(spareRows / (static_cast<int>(groups.size()) - 1), 0, groupGap);
    const int width = std::min(widest + 2 * signPadding, canvasWidth);
    const int height = lineCount * linePitch - 1 + gap * (static_cast<int>(groups.size()) - 1) + 2 * signPadding;
    const int left = (canvasWidth - width) / 2;
    const int top = (canvasHeight - height) / 2;
    sf::RectangleShape box(sf::Vector2f(static_cast<float>(width), static_cast<float>(height)));
    box.setPosition(static_cast<float>(left), static_cast<float>(top));
    box.setFillColor(sf::Color::Black);
    box.setOutlineColor(sf::Color::White);
    box.setOutlineThickness(-1.f);
    target.draw(box);

    glyphSprite.setColor(sf::Color::White);
    int y = top + signPadding;
    for (const std::vector<std::string>& group : groups) {
        for (const std::string& line : group) {
            drawEdgedText(target, glyphSprite, line, (canvasWidth - textWidth(glyphSprite, line) + 1) / 2, y);
            y += linePitch;
        }
        y += gap;
    }
}

} // namespace mog
