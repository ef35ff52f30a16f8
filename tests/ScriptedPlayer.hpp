#pragma once

#include "KeyEvent.hpp"
#include "game/Ingame.hpp"
#include "game/Tables.hpp"

#include <SFML/Window/Event.hpp>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace mog::test {

// Plays as a person would: looks at the street, holds and lets go of the arrow keys, and
// presses Space when a passer-by of the level's kind is over the hole. It only reads the
// game's fields and answers with key events.
class ScriptedPlayer {
public:
    explicit ScriptedPlayer(const Ingame& game)
        : game(game)
    {
    }

    // The key events the player makes in this step, after looking at the street.
    std::vector<sf::Event> act()
    {
        events.clear();
        decide();
        return events;
    }

    // Lets go of every key, as a player does when the screen changes.
    std::vector<sf::Event> releaseAll()
    {
        events.clear();
        steer(false, false, false, false);
        return events;
    }

private:
    struct Plan {
        int hole;
        const StreetActor* passerBy;
        double arrival;
    };

    const Ingame& game;
    bool left = false, right = false, up = false, down = false;
    std::vector<sf::Event> events;

    void decide()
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
            if (inZoneNextStep(*plan->passerBy, hole) && !wrongKindInZoneNextStep(hole))
                tap(sf::Keyboard::Space);
            return;
        }
        const bool backRow = plan->hole <= lastBackHole;
        steer(game.monsterX > centre, game.monsterX < centre, backRow, !backRow);
    }

    // The hole the next catchable passer-by will cross, reachable before it gets there.
    std::optional<Plan> choosePlan() const
    {
        std::optional<Plan> best;
        for (const StreetActor& passerBy : game.passersBy) {
            if (!wanted(passerBy))
                continue;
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

    // Only the level's kind counts, and any other costs health.
    bool wanted(const StreetActor& passerBy) const
    {
        const std::int32_t required = levelTable[static_cast<std::size_t>(game.levelIndex)].requiredKind;
        return required == -1 || passerBy.kind == required;
    }

    bool wrongKindInZoneNextStep(const sf::IntRect& hole) const
    {
        const std::int32_t sidewalk = game.holeIndex <= lastBackHole ? backSidewalk : 1 - backSidewalk;
        for (const StreetActor& passerBy : game.passersBy) {
            if (passerBy.lane == sidewalk && !wanted(passerBy) && inZoneNextStep(passerBy, hole, -1.0))
                return true;
        }
        return false;
    }

    // margin > 0 asks for safely inside, margin < 0 for anywhere near the zone.
    static bool inZoneNextStep(const StreetActor& passerBy, const sf::IntRect& hole, double margin = 0.5)
    {
        const double next = passerBy.x + passerBy.speed;
        return next > hole.left + 0.3 * hole.width + margin && next < hole.left + 0.7 * hole.width - margin;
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
        events.push_back(keyEvent(want ? sf::Event::KeyPressed : sf::Event::KeyReleased, key));
    }

    void tap(sf::Keyboard::Key key)
    {
        events.push_back(keyEvent(sf::Event::KeyPressed, key));
        events.push_back(keyEvent(sf::Event::KeyReleased, key));
    }
};

} // namespace mog::test
