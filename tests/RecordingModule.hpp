#pragma once

#include "shell/Module.hpp"

#include <functional>
#include <string>
#include <vector>

namespace mog::test {

// A screen that writes every call it gets into a shared log, and can be told to act.
class RecordingModule : public Module {
public:
    RecordingModule(int index, std::vector<std::string>& log)
        : index(index),
          log(log)
    {
        // In the game's place, it holds taps for a step as the game does.
        keyOwner.holdsTaps = index == IngameModule;
    }

    int index;
    std::vector<std::string>& log;
    bool initResult = true;
    std::int64_t lastStep = 0;
    std::function<void(const sf::Event&)> onEvent = [](const sf::Event&) {
    };
    std::function<void()> onUpdate = [] {
    };

    bool init(Application& application) override
    {
        app = &application;
        record("init");
        return initResult;
    }
    void enter() override { record("enter"); }
    bool handleEvent(const sf::Event& event) override
    {
        record("event");
        onEvent(event);
        return false;
    }
    bool update(std::int64_t stepMicroseconds) override
    {
        lastStep = stepMicroseconds;
        record("update");
        onUpdate();
        return false;
    }
    void draw(sf::RenderTarget&) override { record("draw"); }

private:
    void record(const std::string& call) { log.push_back(std::to_string(index) + ":" + call); }
};

} // namespace mog::test
