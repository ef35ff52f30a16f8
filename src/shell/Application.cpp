#include "shell/Application.hpp"

#include "game/Ingame.hpp"
#include "os/Printable.hpp"
#include "screens/GameOver.hpp"
#include "screens/Intro.hpp"
#include "screens/Menu.hpp"

#include <SFML/System/Sleep.hpp>
#include <algorithm>
#include <iostream>
#include <thread>

namespace mog {

namespace {
constexpr std::int64_t stepMicroseconds = 33333;
// How often finishSaving, and the start for a file another program holds, try again.
constexpr std::chrono::milliseconds quitSaveRetry(20);

// The settings changed in this game and not saved, as the quit line names them.
std::string unsavedSettings(const SettingsFile& settings)
{
    std::string names;
    for (const std::string& name : settings.unsaved)
        names += (names.empty() ? "" : ", ") + name;
    return names;
}
} // namespace

Application::Application()
    : frameStep(sf::microseconds(stepMicroseconds)),
      accumulator(sf::Time::Zero),
      context{*this,
              sounds,
              records,
              flashes,
              focused,
              [this] { return stepPace(); },
              [this] { restingPicture = false; },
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
}

Application::~Application()
{
    window.close();
    for (auto& module : modules)
        module.reset();
}

bool Application::init()
{
    loadPlayerFiles();
    fullscreen = fullscreenThisRun.value_or(settings.fullscreen);
    // The settings in force, which the options show, are the window as it is; the file keeps
    // the saved mode until the player changes it.
    settings.fullscreen = fullscreen;
    createModules();
    sounds.load();
    for (sf::Sound& voice : sounds.voices)
        mixer.addEffect(voice);
    // After the screens and the sounds, so that the volumes reach every stream and voice.
    applySettings();
    options.context = &context;
    return initModules() && options.load() && createWindow();
}

void Application::loadPlayerFiles()
{
    records.load();
    settings = settingsFile.load();
    const auto deadline = std::chrono::steady_clock::now() + savePatience;
    while ((records.readOwed || settingsFile.readOwed) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(quitSaveRetry);
        records.saveAgain();
        if (settingsFile.saveAgain())
            settings = settingsFile.inForce;
    }
    for (const PlayerFile* file : {&records.file, &settingsFile.file}) {
        if (file->busy)
            std::cerr << "gutterbite: another program holds the " << file->name << " file " << printablePath(file->path)
                      << "; playing on without it until it is free\n";
    }
}

// A settings file another program held at the start, read at last: its settings are in force,
// all but the window's mode, which stays as the game opened it.
void Application::takeLateSettings()
{
    const bool windowMode = settings.fullscreen;
    settings = settingsFile.inForce;
    settings.fullscreen = windowMode;
    applySettings();
}

// Puts the settings in force, all but the window's mode.
void Application::applySettings()
{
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
    gameWindow.open(fullscreen);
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
    fullscreen = !fullscreen;
    settings.fullscreen = fullscreen;
    saveSettings({fullscreenSetting});
}

void Application::run()
{
    modules[currentModule]->enter();
    while (runPass()) { }
    finishSaving();
}

void Application::finishSaving()
{
    const auto deadline = std::chrono::steady_clock::now() + savePatience;
    while ((records.saveOwed || settingsFile.saveOwed) && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(quitSaveRetry);
        records.saveAgain();
        settingsFile.saveAgain();
    }
    std::vector<std::string> unsaved;
    if (records.saveOwed)
        unsaved.push_back("the records in " + printablePath(records.file.path) + " (this game's latest runs)");
    // A damaged file not yet put right loses nothing: it stays as it was.
    if (settingsFile.saveOwed && !settingsFile.unsaved.empty())
        unsaved.push_back("the settings in " + printablePath(settingsFile.file.path) + " (" +
                          unsavedSettings(settingsFile) + ")");
    if (unsaved.empty())
        return;
    std::cerr << "gutterbite: another game or program held them for "
              << std::chrono::duration<double>(savePatience).count() << " s, so these are not saved:";
    for (std::size_t index = 0; index < unsaved.size(); ++index)
        std::cerr << (index == 0 ? " " : "; ") << unsaved[index];
    std::cerr << '\n';
}

bool Application::runPass()
{
    const std::int64_t steps = takeDueSteps();
    if (steps == 0) {
        // Nothing is due: rest until the next step instead of spinning on the clock.
        sleep(stepPace() - accumulator);
        return true;
    }
    if (!dispatchEvents() || !runSteps(steps))
        return false;
    if (pictureDue(steps))
        drawPicture();
    return true;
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
    std::vector<sf::Event> events;
    sf::Event event;
    for (std::size_t next = 0;; ++next) {
        if (next == events.size() && !nextEvent(event))
            return true;
        if (next == events.size())
            events.push_back(event);
        const sf::Event current = events[next];
        if (current.type == sf::Event::Closed)
            return endOnClose();
        // A gain handled late looks at the keys' events that came after it: all are read.
        if (current.type == sf::Event::GainedFocus) {
            while (nextEvent(event))
                events.push_back(event);
            input.waiting.assign(events.begin() + static_cast<std::ptrdiff_t>(next) + 1, events.end());
        }
        const bool goesOn = dispatch(current);
        input.waiting.clear();
        if (!goesOn)
            return false;
    }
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
    settings.sound = !soundSwitch.muted;
    saveSettings({soundSetting});
    restingPicture = false;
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
        restingPicture = false;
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
        if (settingsFile.saveAgain())
            takeLateSettings();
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

// Paused, the picture stands still, and in the background nobody watches it: a picture a
// second keeps the window's picture alive instead of thirty.
bool Application::pictureDue(std::int64_t steps)
{
    const bool resting = !focused || pictureStandsStill();
    stepsSincePicture += steps;
    if (resting && restingPicture && stepsSincePicture < restingPictureSteps)
        return false;
    restingPicture = resting;
    stepsSincePicture = 0;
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
    restingPicture = false;
}

void Application::present()
{
    paintWindow();
    window.display();
}

void Application::paintWindow()
{
    const sf::Vector2u block(static_cast<unsigned>(pixelScaleX), static_cast<unsigned>(pixelScaleY));
    const bool frozen = restingPicture && modules[currentModule] && pictureStandsStill();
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
    restingPicture = false;
}

void Application::openLayer(Layer& layer)
{
    input.handHeldKeys(screenNow(), layer.keyOwner);
    layer.open = true;
    layers.push_back(&layer);
}

const Settings& Application::current() const
{
    return settings;
}

void Application::change(const Settings& changed, const std::vector<std::string>& names)
{
    const bool windowChanges = changed.fullscreen != settings.fullscreen;
    settings = changed;
    applySettings();
    if (windowChanges) {
        fullscreen = settings.fullscreen;
        // With the options open, a change of focus cannot end the game.
        rebuildWindow();
    }
    saveSettings(names);
}

// The window that --windowed or --fullscreen chose is this game's alone: until the player
// changes the mode, the file keeps the one it had, even when it is written whole.
void Application::saveSettings(const std::vector<std::string>& names)
{
    Settings toKeep = settings;
    if (std::find(names.begin(), names.end(), fullscreenSetting) == names.end())
        toKeep.fullscreen = settingsFile.inForce.fullscreen;
    settingsFile.change(toKeep, names);
}

std::size_t Application::unusedLines() const
{
    return settingsFile.unusedLines;
}

sf::Time Application::stepPace() const
{
    return sf::microseconds(frameStep.asMicroseconds() * Settings::fullSpeed / settings.speed);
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
