#pragma once

#include "KeyEvent.hpp"
#include "ScratchFolder.hpp"
#include "shell/Application.hpp"

#include <SFML/Graphics/Image.hpp>
#include <cstdlib>
#include <deque>
#include <functional>
#include <vector>

namespace mog::test {

// Drives the whole game as it ships, with a fake clock that lets a fixed number of steps
// fall due per pass (one picture each pass) and events handed in by the test: the same
// script always gives the same pictures. Its records and settings files are its own, in a
// scratch folder that starts empty.
class Replay {
public:
    ScratchFolder dataFolder{"gutterbite-replay"};
    Application app;
    std::int64_t steps = 0;
    bool running = true;
    std::int64_t stepsPerPass;

    explicit Replay(std::int64_t stepsPerPass = 1)
        : stepsPerPass(stepsPerPass)
    {
        app.records.file.path = dataFolder.root / "records";
        app.settingsFile.file.path = dataFolder.root / "settings";
        app.takeElapsedTime = [this] {
            return app.stepPace() * static_cast<sf::Int64>(this->stepsPerPass);
        };
        app.sleep = [](sf::Time) {
        };
        // The window is in front, as a player's would be.
        app.windowHasFocus = [] {
            return true;
        };
        // No key is down when the window gains the focus but those the script holds.
        app.input.keyIsDown = [](sf::Keyboard::Key) {
            return false;
        };
        app.nextEvent = [this](sf::Event& event) {
            if (pending.empty())
                return false;
            event = pending.front();
            pending.pop_front();
            return true;
        };
    }

    // Starts the game as main does, from the start of the random sequence.
    bool start()
    {
        std::srand(1);
        if (!app.init())
            return false;
        app.modules[app.currentModule]->enter();
        return true;
    }

    // One pass: the events, the steps and, unless the game ended, one picture.
    bool pass(const std::vector<sf::Event>& events = {})
    {
        if (!running)
            return false;
        pending.assign(events.begin(), events.end());
        running = app.runPass();
        steps += stepsPerPass;
        return running;
    }

    // Passes with no events until the given number of steps has run (or the game ended).
    bool runUntil(std::int64_t step)
    {
        while (running && steps < step)
            pass();
        return running;
    }

    // Passes without keys until the condition holds; false if it did not within the limit.
    bool passUntil(const std::function<bool()>& condition, int limit = 1000)
    {
        for (int i = 0; i < limit && running; ++i) {
            if (condition())
                return true;
            pass();
        }
        return condition();
    }

    bool tap(sf::Keyboard::Key code)
    {
        return pass({keyEvent(sf::Event::KeyPressed, code), keyEvent(sf::Event::KeyReleased, code)});
    }
    bool press(sf::Keyboard::Key code) { return pass({keyEvent(sf::Event::KeyPressed, code)}); }
    bool release(sf::Keyboard::Key code) { return pass({keyEvent(sf::Event::KeyReleased, code)}); }

    sf::Image picture() const { return app.canvas.getTexture().copyToImage(); }

private:
    std::deque<sf::Event> pending;
};

} // namespace mog::test
