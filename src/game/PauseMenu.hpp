#pragma once

#include "shell/Layer.hpp"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace mog {

class Ingame;

// The first line of the sign while the game is paused, and the menu under it.
inline const std::string pausedLine = "Paused";
inline const std::array<std::string, 3> pauseItems = {"Play on", "Options", "Leave the run"};

// The pause: a layer over the game, which stands still under it. The street stays as the pause
// found it, with "Paused" and the menu over it (in the new look, the level's objective and the
// player's keys too). The game's held keys are handed to it when it opens and handed back when
// it closes, so that a key held through a pause acts in play as it did before.
class PauseMenu : public Layer {
public:
    // The menu, in the order of pauseItems, and the item chosen; each pause starts on the first.
    enum Item : std::int32_t { PlayOnItem = 0, OptionsItem = 1, LeaveItem = 2 };
    std::int32_t choice = PlayOnItem;
    // The street as the pause found it, under the sign on every paused picture: whatever covers
    // the canvas meanwhile (the options), the paused picture stays the same.
    std::optional<sf::Texture> street;

    explicit PauseMenu(Ingame& pausedGame);

    // Play goes on: the keys held now go back to the game.
    void close();

    bool capture(const sf::Event& event) override;
    void handleEvent(const sf::Event& event) override;
    void step() override;
    void draw(sf::RenderTarget& target) override;

private:
    Ingame& game;

    // Up, Down and Return; false for any other key.
    bool takeMenuKey(sf::Keyboard::Key key, bool pressed, bool freshPress);
    void choose(std::int32_t item);
    void takeChoice();
    // The keys of play the pause passes on to the game: its steering, and Escape to leave.
    void passToGame(sf::Keyboard::Key key, bool pressed);

    void drawStreet(sf::RenderTarget& target);
    // A black box with a white frame in the middle of the canvas; its top left corner.
    sf::Vector2i drawBox(sf::RenderTarget& target, int width, int height);
    void drawItem(sf::RenderTarget& target, std::int32_t item, int y);
    int itemWidth(std::int32_t item) const;
    // The left edge of a line centred on the canvas.
    int centredLeft(const std::string& line) const;
    void drawSign(sf::RenderTarget& target);
    void drawObjective(sf::RenderTarget& target);
    // The sign's lines above the menu, in groups.
    std::vector<std::vector<std::string>> objectiveLines() const;
};

} // namespace mog
