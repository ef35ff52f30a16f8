#include "IngameFixture.hpp"

#include <cmath>
#include <optional>

namespace {

using namespace mog;
using mog::test::IngameTest;
using mog::test::keyEvent;

// Plays as a person would: looks at the street, holds and lets go of the arrow keys, and
// presses Space when a passer-by is over the hole. It never touches the game's fields.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(Ingame& game) : game(game) {}

    void act()
    {
        if (game.fadeIn != 0 || game.biteTimer != 0) {
            steer(false, false, false, false);
            return;
        }
        const std::optional<Plan> plan = choosePlan();
        if (!plan) {
            steer(false, false, false, false);
            return;
        }
        const sf::IntRect& hole = holeRects[static_cast<std::size_t>(plan->hole)];
        const int centre = hole.left + hole.width / 2;
        const bool farCarComing = carComing(farLane);
        const bool nearCarComing = carComing(nearLane);
        if (!game.atHole && (farCarComing || nearCarComing)) {
            // Step out of the way: far-lane cars reach rows up to 69, near-lane ones from 66.
            steer(false, false, nearCarComing && game.monsterY > 65, farCarComing && game.monsterY <= 69);
            return;
        }
        if (game.atHole && game.holeIndex != plan->hole && (farCarComing || nearCarComing)) {
            steer(false, false, false, false); // wait in the hole until the car has passed
            return;
        }
        if (game.atHole && game.holeIndex == plan->hole) {
            steer(false, false, false, false);
            if (inZoneNextStep(*plan->passerBy, hole))
                tap(sf::Keyboard::Space);
            return;
        }
        const bool backRow = plan->hole <= lastBackHole;
        steer(game.monsterX > centre, game.monsterX < centre, backRow, !backRow);
    }

private:
    struct Plan {
        int hole;
        const StreetActor* passerBy;
        double arrival;
    };

    Ingame& game;
    bool left = false, right = false, up = false, down = false;

    // The hole the next catchable passer-by will cross, reachable before it gets there.
    std::optional<Plan> choosePlan() const
    {
        std::optional<Plan> best;
        for (const StreetActor& passerBy : game.passersBy) {
            const int first = passerBy.lane == backSidewalk ? 0 : lastBackHole + 1;
            const int last = passerBy.lane == backSidewalk ? lastBackHole : 8;
            for (int hole = first; hole <= last; ++hole) {
                const sf::IntRect& rect = holeRects[static_cast<std::size_t>(hole)];
                const double centre = rect.left + rect.width / 2.0;
                const double arrival = (centre - passerBy.x) / passerBy.speed;
                if (arrival < 0 || std::abs(passerBy.speed) < 0.5)
                    continue;
                if (travelTime(hole) + 2 >= arrival)
                    continue;
                if (!best || arrival < best->arrival)
                    best = Plan{hole, &passerBy, arrival};
            }
        }
        return best;
    }

    double travelTime(int hole) const
    {
        if (game.atHole && game.holeIndex == hole)
            return 0;
        const sf::IntRect& rect = holeRects[static_cast<std::size_t>(hole)];
        const int rowY = hole <= lastBackHole ? 55 : 83;
        return std::max(std::abs(game.monsterX - (rect.left + rect.width / 2)), std::abs(game.monsterY - rowY));
    }

    // A car of that lane whose middle will be over the monster within the next 25 steps.
    bool carComing(std::int32_t lane) const
    {
        for (const StreetActor& car : game.cars) {
            if (car.lane != lane)
                continue;
            const double length = car.sprite.getGlobalBounds().width;
            const double front = lane == nearLane ? car.x + 0.8 * length : car.x - 0.8 * length;
            const double back = lane == nearLane ? car.x + 0.2 * length : car.x - 0.2 * length;
            const double reach = (game.monsterX - front) / car.speed;
            const double gone = (game.monsterX - back) / car.speed;
            if (gone > -2 && reach < 25)
                return true;
        }
        return false;
    }

    static bool inZoneNextStep(const StreetActor& passerBy, const sf::IntRect& hole)
    {
        const double next = passerBy.x + passerBy.speed;
        return next > hole.left + 0.3 * hole.width + 0.5 && next < hole.left + 0.7 * hole.width - 0.5;
    }

    void steer(bool wantLeft, bool wantRight, bool wantUp, bool wantDown)
    {
        hold(sf::Keyboard::Left, left, wantLeft);
        hold(sf::Keyboard::Right, right, wantRight);
        hold(sf::Keyboard::Up, up, wantUp);
        hold(sf::Keyboard::Down, down, wantDown);
    }

    void hold(sf::Keyboard::Key key, bool& held, bool want)
    {
        if (held == want)
            return;
        held = want;
        game.handleEvent(keyEvent(want ? sf::Event::KeyPressed : sf::Event::KeyReleased, key));
    }

    void tap(sf::Keyboard::Key key)
    {
        game.handleEvent(keyEvent(sf::Event::KeyPressed, key));
        game.handleEvent(keyEvent(sf::Event::KeyReleased, key));
    }
};

TEST_F(IngameTest, AScriptedPlayerClearsTheFirstTwoLevels)
{
    ScriptedPlayer player(*game);
    // Two levels take about 2,300 steps: ten bites each, 218 steps of fades and congratulation.
    constexpr int stepLimit = 6000;
    int steps = 0;
    int lowestHealth = 3;
    while (game->levelIndex < 2 && steps < stepLimit && app.currentModule == IngameModule) {
        player.act();
        update();
        lowestHealth = std::min(lowestHealth, game->health);
        ++steps;
    }
    EXPECT_EQ(game->levelIndex, 2) << "after " << steps << " steps, health down to " << lowestHealth;
    EXPECT_EQ(app.currentModule, IngameModule);
    EXPECT_EQ(count("3:enter"), 0);
}

} // namespace
