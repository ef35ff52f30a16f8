#include "shell/Application.hpp"

#include "game/Ingame.hpp"
#include "input/EventReadAhead.hpp"
#include "screens/GameOver.hpp"
#include "screens/Intro.hpp"
#include "screens/Menu.hpp"

#include <SFML/System/Sleep.hpp>
#include <algorithm>

namespace mog {

namespace {
constexpr std::int64_t stepMicroseconds = 33333;
} // namespace

Application::Application()
    : frameStep(sf::microseconds(stepMicroseconds)),
      accumulator(sf::Time::Zero),
      context{settingsInForce,
              sounds,
              records,
              flashes,
              focused,
              [this] { return stepPace(); },
              [this] { picturePace.showAtOnce(); },
              [this] { openOptions(); },
              [this](Layer& layer) { openLayer(layer); },
              [this](const KeyOwner& from, const KeyOwner& to) { input.handHeldKeys(from, to); },
              [this] {
                  deliver(input.letGoOfKeysDown(screenNow()));
              }},
      takeElapsedTime([this] { return clock.restart(); }),
      sleep([](sf::Time duration) { sf::sleep(duration); }),
      nextEvent([this](sf::Event& event) { return window.pollEvent(event); }),
      windowHasFocus([this] { return window.hasFocus(); }),
      endAsked([] { return false; })
{
    input.onAMenu = [this] {
        return topLayer() || (currentModule != Quit && modules[currentModule]->showsAMenu());
    };
    settingsInForce.apply = [this] {
        applySettings();
    };
    // Only the options change the mode, and with them open a change of focus cannot end the game.
    settingsInForce.rebuildWindow = [this] {
        rebuildWindow();
    };
}

Application::~Application()
{
    window.close();
    for (auto& module : modules)
        module.reset();
}

bool Application::init()
{
    playerFiles.load();
    // The settings in force, which the options show, are the window as it is; the file keeps
    // the saved mode until the player changes it.
    settingsFile.inForce.fullscreen = fullscreenThisRun.value_or(settingsFile.fullscreenInFile);
    createModules();
    sounds.load();
    for (sf::Sound& voice : sounds.voices)
        mixer.addEffect(voice);
    // After the screens and the sounds, so that the volumes reach every stream and voice.
    applySettings();
    options.context = &context;
    return initModules() && options.load() && createWindow();
}

// Puts the settings in force, all but the window's mode.
void Application::applySettings()
{
    const Settings& settings = settingsInForce.current();
    soundSwitch.mute(!settings.sound);
    mixer.setVolumes(settings.music, settings.effects);
    deliver(input.bind(settings.keys, settings.buttons, screenNow()));
    flashes.calm = settings.calm;
}

void Application::createModules()
{
    auto intro = std::make_unique<Intro>();
    auto menu = std::make_unique<Menu>();
    auto game = std::make_unique<Ingame>();
    mixer.addMusic(intro->jingle);
    mixer.addMusic(menu->themeMusic);
    // The title theme plays on under the game and pauses with it.
    game->theme = &menu->themeMusic;
    menu->demoGame = game.get();
    modules[IntroModule] = std::move(intro);
    modules[MenuModule] = std::move(menu);
    modules[IngameModule] = std::move(game);
    modules[GameOverModule] = std::make_unique<GameOver>();
}

bool Application::initModules()
{
    for (auto& module : modules) {
        if (!module->init(*this))
            return false;
    }
    return true;
}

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
    RoutedInput routed = input.route(lost, screenNow());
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

void Application::run()
{
    modules[currentModule]->enter();
    while (runPass()) {
        // Nothing was due: rest until the next step instead of spinning on the clock. A pass that
        // ran steps took time of its own, and the next one asks the clock first.
        if (passSteps == 0)
            sleep(timeToNextStep());
    }
    playerFiles.finishSaving();
}

bool Application::runPass()
{
    passSteps = takeDueSteps();
    if (passSteps == 0)
        return true;
    if (!dispatchEvents() || !runSteps(passSteps))
        return false;
    // Paused, the picture stands still, and in the background nobody watches it.
    if (picturePace.due(passSteps, !focused || pictureStandsStill()))
        drawPicture();
    return true;
}

sf::Time Application::timeToNextStep() const
{
    return stepPace() - accumulator;
}

std::int64_t Application::takeDueSteps()
{
    accumulator += takeElapsedTime();
    const std::int64_t pace = stepPace().asMicroseconds();
    const std::int64_t steps = accumulator.asMicroseconds() / pace;
    accumulator = sf::microseconds(accumulator.asMicroseconds() - steps * pace);
    // After a stall (the process stopped, the machine asleep) replaying every missed step
    // would be minutes of blind play: the rest of the backlog is dropped.
    return std::min<std::int64_t>(static_cast<std::int32_t>(steps), maxCatchUpSteps);
}

bool Application::dispatchEvents()
{
    if (endAsked())
        return endOnClose();
    EventReadAhead events(nextEvent, input.waiting);
    sf::Event event;
    while (events.next(event)) {
        if (event.type == sf::Event::Closed)
            return endOnClose();
        if (!dispatch(event))
            return false;
    }
    return true;
}

bool Application::endOnClose()
{
    records.endRun();
    return false;
}

// M mutes and unmutes every sound; the sign shows at once, even at rest.
void Application::toggleSound()
{
    soundSwitch.toggle();
    settingsInForce.set(&Settings::sound, !soundSwitch.muted, soundSetting);
    picturePace.showAtOnce();
}

// Handles one window event: the window's own keys and the current screen get what it comes
// to, as the keys the player's keys and buttons stand for; false once the game is to end.
bool Application::dispatch(const sf::Event& event)
{
    if (event.type == sf::Event::Resized)
        fitToWindow(event.size.width, event.size.height);
    if (event.type == sf::Event::GainedFocus || event.type == sf::Event::LostFocus) {
        focused = event.type == sf::Event::GainedFocus;
        focusAwaitedSteps = 0;
    }
    // A key or button a layer waits for (the options' controls) is the player's own, whatever it
    // is bound to, and from this window as play would take it.
    Layer* top = topLayer();
    if (top && !input.fromOutside(event) && top->capture(event)) {
        input.keepOutsideUntilUp(event);
        picturePace.showAtOnce();
        return true;
    }
    return deliver(input.route(event, screenNow()));
}

bool Application::deliver(const RoutedInput& routed)
{
    for (const sf::Keyboard::Key key : routed.windowKeys) {
        if (!takeWindowKey(key))
            return false;
    }
    for (const sf::Event& event : routed.screenEvents) {
        if (!handToScreen(event))
            return false;
    }
    if (routed.playerActed)
        modules[currentModule]->playerActed();
    return true;
}

// F11 and M belong to the window, not to the screens: they never see them. False once the
// game is to end.
bool Application::takeWindowKey(sf::Keyboard::Key key)
{
    if (key == sf::Keyboard::M) {
        toggleSound();
        return true;
    }
    toggleFullscreen();
    return rebuildWindow();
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

Layer* Application::topLayer()
{
    while (!layers.empty() && !layers.back()->open)
        layers.pop_back();
    return layers.empty() ? nullptr : layers.back();
}

const KeyOwner& Application::screenNow()
{
    if (Layer* top = topLayer())
        return top->keyOwner;
    return modules[currentModule]->keyOwner;
}

bool Application::handToScreen(const sf::Event& event)
{
    if (Layer* top = topLayer()) {
        top->handleEvent(event);
        return true;
    }
    return !modules[currentModule]->handleEvent(event) && currentModule != Quit;
}

bool Application::runSteps(std::int64_t steps)
{
    for (std::int64_t i = 0; i < steps; ++i) {
        // A save that found another game's lock is tried again until it is in.
        records.saveAgain();
        settingsInForce.saveAgain();
        soundSwitch.step();
        if (Layer* top = topLayer())
            top->step();
        flashes.step();
        if (focusAwaitedSteps > 0 && --focusAwaitedSteps == 0 && !endFocusWait())
            return false;
        if (!deliver(input.repeatArrows(stepPace(), screenNow())))
            return false;
        // The screen behind a layer stands still: a menu left there never starts its demo.
        if (!topLayer() && (modules[currentModule]->update(frameStep.asMicroseconds()) || currentModule == Quit))
            return false;
        if (!deliver(input.stepRun(screenNow())))
            return false;
    }
    return true;
}

bool Application::pictureStandsStill()
{
    return topLayer() != nullptr;
}

void Application::drawPicture()
{
    if (Layer* top = topLayer())
        top->draw(canvas);
    else
        modules[currentModule]->draw(canvas);
    canvas.display();
    present();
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
    const bool frozen = picturePace.resting && modules[currentModule] && pictureStandsStill();
    const Settings& settings = settingsInForce.current();
    const sf::Sprite picture = presenter.paint(window, canvas.getTexture(), block, frozen, settings.calm);
    if (settings.classic)
        soundSwitch.draw(window, picture.getTransform(), canvasWidth());
    else
        soundSwitch.drawInCorner(window, picture.getGlobalBounds(), static_cast<float>(std::min(block.x, block.y)));
}

void Application::openOptions()
{
    options.openOver(canvas.getTexture());
    layers.push_back(&options);
    // The Return that chose "Options", held on, would choose it again once they close.
    input.disownHeldKeys();
    picturePace.showAtOnce();
}

void Application::openLayer(Layer& layer)
{
    input.handHeldKeys(screenNow(), layer.keyOwner);
    layer.open = true;
    layers.push_back(&layer);
}

sf::Time Application::stepPace() const
{
    return sf::microseconds(frameStep.asMicroseconds() * Settings::fullSpeed / settingsInForce.current().speed);
}

std::uint32_t Application::canvasWidth() const
{
    return canvas.getSize().x;
}

std::uint32_t Application::canvasHeight() const
{
    return canvas.getSize().y;
}

} // namespace mog
