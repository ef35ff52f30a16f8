#pragma once

#include "audio/Mixer.hpp"
#include "audio/SoundEffects.hpp"
#include "audio/SoundSwitch.hpp"
#include "gfx/FlashColour.hpp"
#include "input/InputRouter.hpp"
#include "save/Records.hpp"
#include "screens/Options.hpp"
#include "settings/Settings.hpp"
#include "settings/SettingsFile.hpp"
#include "settings/SettingsInForce.hpp"
#include "shell/BlockSize.hpp"
#include "shell/GameWindow.hpp"
#include "shell/Layer.hpp"
#include "shell/Module.hpp"
#include "shell/PicturePace.hpp"
#include "shell/PlayerFiles.hpp"
#include "shell/Presenter.hpp"
#include "shell/ScreenContext.hpp"
#include "shell/ScreenStack.hpp"

#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/System/Clock.hpp>
#include <SFML/System/Time.hpp>
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace mog {

// After a stall the loop catches up at most this many steps and drops the rest.
constexpr std::int64_t maxCatchUpSteps = 10;
// A new window of the game's own may take a moment to get the focus: this many steps, a
// second, before the game counts itself in the background.
constexpr std::int64_t newWindowFocusSteps = 30;

// Owns the window, the 167 by 92 canvas and the four screens, and drives the current
// screen with fixed 33333-microsecond steps, 30 a second or fewer at a slower speed.
class Application {
public:
    sf::Clock clock;
    sf::Time frameStep;
    sf::Time accumulator;
    std::int32_t currentModule = IntroModule;
    std::array<std::unique_ptr<Module>, 4> modules;
    sf::RenderWindow window;
    // Opens, centres and fits the window above.
    GameWindow gameWindow{window};
    sf::RenderTexture canvas;
    std::int32_t pixelScaleX = 1;
    std::int32_t pixelScaleY = 1;
    // The steps the last pass ran: after a pass that found none due, the desktop's loop rests.
    std::int64_t passSteps = 0;
    // The player's keys and buttons on their way to the window's own keys and the screens.
    InputRouter input;
    bool focused = true;
    // Steps left for the game's own new window to get the focus, while it has not yet.
    std::int64_t focusAwaitedSteps = 0;
    // When a picture is due: at rest, once a second.
    PicturePace picturePace;
    // Paints the canvas and the backdrop into the window.
    Presenter presenter;
    SoundEffects sounds;
    SoundSwitch soundSwitch;
    // The music's streams and the effects' voices, at the volumes the settings give.
    Mixer mixer;
    // The player's runs; the screens report to it, and it keeps the records file.
    Records records;
    // The file of what the player set, and in it the settings in force.
    SettingsFile settingsFile;
    // Puts the settings in force and saves them: the options change them through it.
    SettingsInForce settingsInForce{settingsFile};
    // Reads the records and the settings at the start and saves them at the end.
    PlayerFiles playerFiles{records, settingsInForce};
    // The colours of flashing text, calm or not.
    FlashColour flashes;
    // Opened over the title menu or the paused game, which stand still while it is open.
    Options options;
    // What the screens share, and what they ask of the loop.
    ScreenContext context;
    // The current screen and the layers open over it; the top one takes the keys and steps.
    ScreenStack screens{modules, currentModule};
    // From the command line: fullscreen or windowed this time, whatever the settings say.
    std::optional<bool> fullscreenThisRun;

    // Where the loop gets its time, its rests and its events. Tests and replays swap in a
    // fake clock and scripted events; the game uses the real clock, sleep and window.
    std::function<sf::Time()> takeElapsedTime;
    std::function<void(sf::Time)> sleep;
    std::function<bool(sf::Event&)> nextEvent;
    // Whether the window has the keyboard focus now; tests decide for themselves.
    std::function<bool()> windowHasFocus;
    // Whether the game was asked from outside to end (SIGTERM, Ctrl+C): main says, from the
    // system; the game ends then as when its window is closed. Never, by default.
    std::function<bool()> endAsked;

    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    bool init();
    void createModules();
    bool initModules();
    bool createWindow();

    // Plays until the game is to end, then finishes saving.
    void run();
    // One pass of the loop: the events, the steps due and a picture if one is due; false once
    // the game is to end. It never rests: the desktop's loop does, and a browser's page calls it
    // once a frame.
    bool runPass();
    // The real time until the next step falls due, as the clock last told.
    sf::Time timeToNextStep() const;
    void present();
    // The picture present() shows, drawn into the window's back buffer without showing it.
    void paintWindow();

    // Opens the options screen over the current screen, which stands still behind it until the
    // player leaves the options.
    void openOptions();
    // Opens a screen's own layer over it (the pause), handing it the keys held on the screen.
    void openLayer(Layer& layer);

    std::uint32_t canvasWidth() const;
    std::uint32_t canvasHeight() const;
    // The real time between two steps at the speed the settings ask for.
    sf::Time stepPace() const;

private:
    std::int64_t takeDueSteps();
    bool dispatchEvents();
    // The window closed, or the game asked to end: a run under way ends and is recorded.
    bool endOnClose();
    bool dispatch(const sf::Event& event);
    bool deliver(const RoutedInput& routed);
    bool takeWindowKey(sf::Keyboard::Key key);
    void applySettings();
    bool followWindowFocus();
    void openWindow();
    bool rebuildWindow();
    bool endFocusWait();
    void toggleFullscreen();
    void toggleSound();
    bool runSteps(std::int64_t steps);
    void drawPicture();
    void fitToWindow(unsigned width, unsigned height);
};

} // namespace mog
