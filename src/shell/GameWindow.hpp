#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Vector2.hpp>
#include <string>

namespace mog {

constexpr unsigned windowWidth = 1280;
constexpr unsigned windowHeight = 768;
// The window's and the desktop's icon; a game without it still plays.
inline const std::string iconPath = "./res/icon.png";

// The game's window on the desktop: windowed and centred, or fullscreen, with the game's icon,
// and a view that follows its size.
class GameWindow {
public:
    sf::RenderWindow& window;
    sf::Image icon;

    explicit GameWindow(sf::RenderWindow& window);

    // Opens the window anew, fullscreen or windowed, with the icon once it is loaded.
    void open(bool fullscreen);
    // The view covers the window's new size; the block each canvas pixel takes in it.
    sf::Vector2u fit(unsigned width, unsigned height);

private:
    void centre();
};

} // namespace mog
