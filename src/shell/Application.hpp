#pragma once

#include "shell/GamepadMapper.hpp"
#include "shell/Module.hpp"
#include "shell/SoundEffects.hpp"
#include "shell/SoundSwitch.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/System/Time.hpp>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>

namespace mog {

constexpr unsigned canvasPixelsWide = 167;
constexpr unsigned canvasPixelsHigh = 92;
constexpr unsigned windowWidth = 1280;
constexpr unsigned windowHeight = 768;

// Owns the window, the 167 by 92 canvas and the four screens, and drives the current
// screen with fixed 33333-microsecond steps.
class Application {
public:
    sf::Clock clock;
    sf::Time frameStep;
    sf::Time accumulator;
    std::int32_t currentModule = IntroModule;
    std::array<std::unique_ptr<Module>, 4> modules;
    sf::RenderWindow window;
    sf::RenderTexture canvas;
    std::int32_t pixelScaleX = 1;
    std::int32_t pixelScaleY = 1;
    bool fullscreen = false;
    GamepadMapper gamepad;
    sf::Image icon;
    SoundEffects sounds;
    SoundSwitch soundSwitch;

    // Where the loop gets its time, its pauses and its events. Tests and replays swap in a
    // fake clock and scripted events; the game uses the real clock, sleep and window.
    std::function<sf::Time()> takeElapsedTime;
    std::function<void(sf::Time)> pause;
    std::function<bool(sf::Event&)> nextEvent;

    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    bool init();
    void createModules();
    bool initModules();
    bool createWindow();

    void run();
    // One pass of the loop; false once the game is to end.
    bool runPass();
    void present();
    // The picture present() shows, drawn into the window's back buffer without showing it.
    void paintWindow();

    std::uint32_t canvasWidth() const;
    std::uint32_t canvasHeight() const;

private:
    std::int64_t takeDueSteps();
    bool dispatchEvents();
    bool handleMuteKey(const sf::Event& event);
    bool deliver(const sf::Event& event);
    void openWindow();
    void toggleFullscreen();
    bool runSteps(std::int64_t steps);
    void drawPicture();
    void fitToWindow(unsigned width, unsigned height);
};

} // namespace mog
