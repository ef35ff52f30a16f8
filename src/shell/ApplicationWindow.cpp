#include "shell/Application.hpp"

#include <algorithm>

namespace mog {

// The window: opening it, its new window when the mode changes, its focus, and the picture in it.

bool Application::createWindow()
{
    gameWindow.icon.loadFromFile(iconPath);
    openWindow();
    if (!window.isOpen())
        return false;
    if (!canvas.create(canvasPixelsWide, canvasPixelsHigh, sf::ContextSettings())) {
        window.close();
        return false;
    }
    canvas.clear(sf::Color::Black);
    currentModule = IntroModule;
    clock.restart();
    // Nothing is held yet and the splash screen ignores the focus: this cannot end the game.
    followWindowFocus();
    return true;
}

void Application::openWindow()
{
    gameWindow.open(settingsInForce.current().fullscreen);
    fitToWindow(window.getSize().x, window.getSize().y);
}

// The game's own new window (F11, the options) may come up without the focus for a moment. The
// keys held in the old window are let go as on a loss of focus, but the screens hear of a loss,
// which pauses a run, only if the new window is still without the focus a second later.
bool Application::rebuildWindow()
{
    openWindow();
    if (!focused)
        return followWindowFocus();
    if (windowHasFocus())
        return true;
    sf::Event lost;
    lost.type = sf::Event::LostFocus;
    RoutedInput routed = input.route(lost, screens.keyOwner());
    auto& events = routed.screenEvents;
    events.erase(std::remove_if(events.begin(),
                                events.end(),
                                [](const sf::Event& event) { return event.type == sf::Event::LostFocus; }),
                 events.end());
    focusAwaitedSteps = newWindowFocusSteps;
    return deliver(routed);
}

// The new window's wait is over without a word of its focus: the game follows the window.
bool Application::endFocusWait()
{
    sf::Event now;
    now.type = windowHasFocus() ? sf::Event::GainedFocus : sf::Event::LostFocus;
    return dispatch(now);
}

void Application::toggleFullscreen()
{
    settingsInForce.set(&Settings::fullscreen, !settingsInForce.current().fullscreen, fullscreenSetting);
}

// A new window may open without the focus (a window manager that prevents focus stealing), and
// then no event says so: the window is asked, and a change is handled as if an event told it.
bool Application::followWindowFocus()
{
    const bool hasFocus = windowHasFocus();
    if (hasFocus == focused)
        return true;
    sf::Event change;
    change.type = hasFocus ? sf::Event::GainedFocus : sf::Event::LostFocus;
    return dispatch(change);
}

void Application::fitToWindow(unsigned width, unsigned height)
{
    const sf::Vector2u block = gameWindow.fit(width, height);
    pixelScaleX = static_cast<std::int32_t>(block.x);
    pixelScaleY = static_cast<std::int32_t>(block.y);
    // A new size needs a new picture at once, even at rest.
    picturePace.showAtOnce();
}

void Application::present()
{
    paintWindow();
    window.display();
}

void Application::paintWindow()
{
    const sf::Vector2u block(static_cast<unsigned>(pixelScaleX), static_cast<unsigned>(pixelScaleY));
    const bool frozen = picturePace.resting && modules[currentModule] && screens.standsStill();
    const Settings& settings = settingsInForce.current();
    const sf::Sprite picture = presenter.paint(window, canvas.getTexture(), block, frozen, settings.calm);
    if (settings.classic)
        soundSwitch.draw(window, picture.getTransform(), canvasWidth());
    else
        soundSwitch.drawInCorner(window, picture.getGlobalBounds(), static_cast<float>(std::min(block.x, block.y)));
}

} // namespace mog
