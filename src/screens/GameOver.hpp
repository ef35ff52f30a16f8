#pragma once

#include "shell/Module.hpp"

#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <cstdint>
#include <string>

namespace mog {

inline const std::string gameOverFontPath = "./res/font.png";

// Shown after the last health point is lost: the title and the run's result on black for a
// fixed time, deaf to every key, then a fade-out to the menu.
class GameOver : public Module {
public:
    sf::Texture fontTexture;
    sf::Sprite fontSprite;
    std::int32_t showTimer = 0;
    bool leaving = false;
    std::int32_t nextModule = MenuModule;
    std::int32_t fadeStep = 0;
    std::int32_t fadeIn = 0;
    // Under the title: the result of the run that ended, and the best run or "New best!";
    // empty when the game was no run. The new look names the hearts of a run that had more
    // than three, and the best run then goes on the line under them.
    std::string resultLine;
    std::string bestLine;
    std::string bestRunLine;

    bool init(Application& application) override;
    void enter() override;
    bool handleEvent(const sf::Event& event) override;
    bool update(std::int64_t stepMicroseconds) override;
    void draw(sf::RenderTarget& target) override;
    // What the canvas's last line says while the screen waits: when the menu comes.
    std::string menuPrompt() const;

private:
    void advanceFade();
    void drawCentred(sf::RenderTarget& target, const std::string& text, std::int32_t y);
};

} // namespace mog
