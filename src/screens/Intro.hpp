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

// Images of the splash screen, by index: 0 the splash picture, 1 the font.
inline const std::array<std::string, 2> introTexturePaths = {"./res/emblem.png", "./res/font.png"};
enum IntroImage : std::size_t { splashImage = 0, introFontImage = 1 };
inline const std::string jinglePath = "./res/jingle.ogg";

// The splash screen: a tall picture rises from below the canvas to rest on its bottom edge,
// a jingle plays on the way, then the screen fades out to the menu. Return skips it.
class Intro : public Module {
public:
    enum Phase : std::int32_t { Scrolling = 0, Arrived = 1, Departing = 2 };

    sf::Texture splashTexture;
    sf::Texture fontTexture;
    sf::Sprite splashSprite;
    sf::Sprite fontSprite;
    std::int32_t phase = Scrolling;
    std::int32_t splashY = 0;
    bool leaving = false;
    std::int32_t nextModule = MenuModule;
    std::int32_t fadeStep = 0;
    sf::Music jingle; // last, so it is released before the sprites and textures

    bool init(Application& application) override;
    void enter() override;
    bool handleEvent(const sf::Event& event) override;
    bool update(std::int64_t stepMicroseconds) override;
    void draw(sf::RenderTarget& target) override;

private:
    void startJingleAtItsRow();
    void scroll();
    void startLeaving();
    void advanceFade();
    bool loadImages();
};

} // namespace mog
