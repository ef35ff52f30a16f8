/*
 * Creates the game's window in an sf::RenderWindow it only refers to, sets the icon and centres it
 * when windowed. Sizing is a separate call: fit has to follow each new size, since open sets no
 * view.
 */
#include "shell/GameWindow.hpp"

#include "shell/BlockSize.hpp"

#include <SFML/Graphics/View.hpp>

namespace mog {

GameWindow::GameWindow(sf::RenderWindow& window)
    : window(window)
{
}

void GameWindow::open(bool fullscreen)
{
    const sf::VideoMode mode =
        fullscreen ? sf::VideoMode::getDesktopMode() : sf::VideoMode(windowWidth, windowHeight, 32);
    window.create(mode,
                  "Gutterbite",
                  fullscreen ? sf::Style::Fullscreen : sf::Style::Default,
                  sf::ContextSettings(0, 0, 0, 2, 0));
    // An icon that was never loaded has size 0 and is skipped.
    if (icon.getSize().x > 0)
        window.setIcon(icon.getSize().x, icon.getSize().y, icon.getPixelsPtr());
    if (!fullscreen)
        centre();
}

// Left alone, the window opens where the library puts it, which without a window manager is
// partly off the screen.
void GameWindow::centre()
{
    const sf::VideoMode screen = sf::VideoMode::getDesktopMode();
    const sf::Vector2u size = window.getSize();
    const auto spare = [](unsigned screenSide, unsigned windowSide) {
        // The sides are unsigned, so a window larger than the screen would wrap round; it gets 0
        // instead. A 1920 screen and a 1280 window give 320.
        return screenSide > windowSide ? static_cast<int>((screenSide - windowSide) / 2) : 0;
    };
    window.setPosition({spare(screen.width, size.x), spare(screen.height, size.y)});
}

sf::Vector2u GameWindow::fit(unsigned width, unsigned height)
{
    window.setView(sf::View(sf::FloatRect(0.f, 0.f, static_cast<float>(width), static_cast<float>(height))));
    return blockSize(width, height);
}

} // namespace mog
