#pragma once

#include "KeyEvent.hpp"
#include "RecordingModule.hpp"
#include "game/Ingame.hpp"
#include "shell/Application.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace mog::test {

// The next n values of the shared random sequence after seeding it with seed, which is then
// seeded again so that the game draws the same values.
inline std::vector<int> drawsAfter(unsigned seed, int n)
{
    std::srand(seed);
    std::vector<int> draws;
    for (int i = 0; i < n; ++i)
        draws.push_back(std::rand());
    std::srand(seed);
    return draws;
}

// The game on a real 167 by 92 canvas with its real images, between recording screens.
class IngameTest : public ::testing::Test {
protected:
    static constexpr std::int64_t step = 33333;
    std::vector<std::string> log;
    Application app;
    Ingame* game = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(app.canvas.create(167, 92));
        for (int index : {IntroModule, MenuModule, GameOverModule})
            app.modules[index] = std::make_unique<RecordingModule>(index, log);
        auto ingame = std::make_unique<Ingame>();
        game = ingame.get();
        app.modules[IngameModule] = std::move(ingame);
        ASSERT_TRUE(game->init(app));
        app.currentModule = IngameModule;
        std::srand(1);
    }

    int street() const { return game->streetLength(); }

    void update(int steps = 1)
    {
        for (int i = 0; i < steps; ++i)
            game->update(step);
    }

    // The nine steps after enter that only count the fade-in down.
    void skipFadeIn() { update(game->fadeIn); }

    // The level running with an empty street and no messages.
    void startRunning(int levelIndex = 0)
    {
        game->levelIndex = levelIndex;
        skipFadeIn();
        game->floatingTexts.clear();
    }

    void press(sf::Keyboard::Key key) { game->handleEvent(keyEvent(sf::Event::KeyPressed, key)); }
    void release(sf::Keyboard::Key key) { game->handleEvent(keyEvent(sf::Event::KeyReleased, key)); }

    int count(const std::string& call) const { return static_cast<int>(std::count(log.begin(), log.end(), call)); }

    StreetActor& addPasserBy(double x, std::int32_t lane, double speed, std::int32_t kind = 0)
    {
        StreetActor passerBy;
        passerBy.sprite.setTexture(game->textures[passerByTexture]);
        passerBy.sprite.setTextureRect({kind * passerByKindStride, 0, passerByCellWidth, passerByCellHeight});
        passerBy.sprite.setOrigin(7, 0);
        passerBy.x = x;
        passerBy.lane = lane;
        passerBy.speed = speed;
        passerBy.kind = kind;
        game->passersBy.push_back(passerBy);
        return game->passersBy.back();
    }

    StreetActor& addCar(double x, std::int32_t lane, double speed)
    {
        StreetActor car;
        car.sprite.setTexture(game->textures[carTexture]);
        car.x = x;
        car.lane = lane;
        car.speed = speed;
        game->cars.push_back(car);
        return game->cars.back();
    }

    // The monster standing in the band or in a hole, at rest.
    void placeMonster(std::int32_t x, std::int32_t y)
    {
        game->monsterX = x;
        game->monsterY = y;
        game->placeInHoleOrBand();
    }

    std::vector<std::string> texts() const
    {
        std::vector<std::string> result;
        for (const FloatingText& message : game->floatingTexts)
            result.push_back(message.text);
        return result;
    }
};

} // namespace mog::test
