#pragma once

#include "shell/Module.hpp"

#include <SFML/Audio/Music.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace mog {

class Ingame;

// Steps without input on the finished menu before the game shows itself (20 seconds), and
// the levels its demos play in turn.
constexpr std::int32_t idleStepsBeforeDemo = 600;
constexpr std::int32_t demoLevels = 5;

// Images of the menu, by index: 0 the street behind it, 1 the font, 2 the monster.
inline const std::array<std::string, 3> menuTexturePaths = {
    "./res/decor_arriere.png", "./res/font.png", "./res/menu_monster.png"};
enum MenuImage : std::size_t { menuStreetImage = 0, menuFontImage = 1, menuMonsterImage = 2 };
inline const std::string themePath = "./res/theme.ogg";
inline const std::string titleText = "Gutterbite";

// The title menu: the title builds up with a trail of coloured copies, the monster slides
// in, the items appear one by one and the theme loops. Return picks an item, Escape quits.
class Menu : public Module {
public:
    enum Item : std::int32_t { StartItem = 0, CreditItem = 1, ExitItem = 2 };

    std::array<sf::Texture, 3> menuTextures;
    sf::Sprite backgroundSprite;
    sf::Sprite fontSprite;
    sf::Sprite menuMonsterSprite;
    // The hint that the pause key opens the options, in the font at its own size.
    sf::Sprite hintSprite;
    std::int32_t stage = 0;
    std::int32_t trailEnd = 0;
    std::int32_t trailStart = 0;
    std::int32_t selectedItem = StartItem;
    bool leaving = false;
    std::int32_t nextModule = Quit;
    std::int32_t fadeStep = 0;
    std::int32_t fadeIn = 0;
    // Left alone on the finished menu, the game plays a demo of itself.
    Ingame* demoGame = nullptr;
    std::int32_t idleSteps = 0;
    std::int32_t nextDemoLevel = 0;
    sf::Music themeMusic; // last, so it is released before the sprites and textures

    bool init(Application& application) override;
    void enter() override;
    bool handleEvent(const sf::Event& event) override;
    void playerActed() override;
    bool showsAMenu() const override { return true; }
    bool update(std::int64_t stepMicroseconds) override;
    void draw(sf::RenderTarget& target) override;

private:
    bool loadImages();
    void pressKey(sf::Keyboard::Key key);
    void select(std::int32_t item);
    void choose();
    void startLeaving(std::int32_t target);
    void countIdleStep();
    void startDemo();
    bool leavingForDemo() const;
    bool stayForThePlayer();
    bool advanceStage();
    void slideMonster();
    void advanceFade();
    void drawTitle(sf::RenderTarget& target);
    void drawItems(sf::RenderTarget& target);
    void drawOptionsHint(sf::RenderTarget& target);
    void drawStillCopy(sf::RenderTarget& target, std::int32_t copy);
    void drawItem(sf::RenderTarget& target, std::int32_t item, std::int32_t x, std::int32_t y);
    void drawOnEdge(sf::RenderTarget& target, const std::string& text, std::int32_t x, std::int32_t y,
                    std::int32_t upperLeftColours);
};

} // namespace mog
