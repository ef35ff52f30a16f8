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
                  deliver(input.letGoOfKeysDown(screens.keyOwner()));
              }},
      takeElapsedTime([this] { return clock.restart(); }),
      sleep([](sf::Time duration) { sf::sleep(duration); }),
      nextEvent([this](sf::Event& event) { return window.pollEvent(event); }),
      windowHasFocus([this] { return window.hasFocus(); }),
      endAsked([] { return false; })
{
    input.onAMenu = [this] {
        return screens.onAMenu();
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
    deliver(input.bind(settings.keys, settings.buttons, screens.keyOwner()));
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
    if (picturePace.due(passSteps, !focused || screens.standsStill()))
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
    Layer* top = screens.topLayer();
    if (top && !input.fromOutside(event) && top->capture(event)) {
        input.keepOutsideUntilUp(event);
        picturePace.showAtOnce();
        return true;
    }
    return deliver(input.route(event, screens.keyOwner()));
}

bool Application::deliver(const RoutedInput& routed)
{
    for (const sf::Keyboard::Key key : routed.windowKeys) {
        if (!takeWindowKey(key))
            return false;
    }
    for (const sf::Event& event : routed.screenEvents) {
        if (!screens.handleEvent(event))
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

bool Application::runSteps(std::int64_t steps)
{
    for (std::int64_t i = 0; i < steps; ++i) {
        // A save that found another game's lock is tried again until it is in.
        records.saveAgain();
        settingsInForce.saveAgain();
        soundSwitch.step();
        if (Layer* top = screens.topLayer())
            top->step();
        flashes.step();
        if (focusAwaitedSteps > 0 && --focusAwaitedSteps == 0 && !endFocusWait())
            return false;
        if (!deliver(input.repeatArrows(stepPace(), screens.keyOwner())))
            return false;
        // The screen behind a layer stands still: a menu left there never starts its demo.
        if (!screens.topLayer() &&
            (modules[currentModule]->update(frameStep.asMicroseconds()) || currentModule == Quit))
            return false;
        if (!deliver(input.stepRun(screens.keyOwner())))
            return false;
    }
    return true;
}

void Application::drawPicture()
{
    screens.draw(canvas);
    canvas.display();
    present();
}

void Application::openOptions()
{
    options.openOver(canvas.getTexture());
    screens.open(options);
    // The Return that chose "Options", held on, would choose it again once they close.
    input.disownHeldKeys();
    picturePace.showAtOnce();
}

void Application::openLayer(Layer& layer)
{
    input.handHeldKeys(screens.keyOwner(), layer.keyOwner);
    screens.open(layer);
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
