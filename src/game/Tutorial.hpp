#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace mog {

class Ingame;
struct Settings;

// Teaches the keys while the game is played: on the first level a hint of what to do next,
// on the first level with cars a hint about cars, and in a demo a caption of what the demo
// player just did. It only watches the game and keeps its own notes, so the game plays the
// same with or without it.
class Tutorial {
public:
    // What the player has done in this run: each hint shows until its lesson is learnt.
    struct Lessons {
        bool hide = false;
        bool bite = false;
        bool cars = false;
    };
    // What the demo player did last, for its caption.
    enum Action : std::int32_t { NoAction, ClimbUp, ClimbDown, Bite, CallCar };

    Lessons learnt;
    // Steps left to show the hint after a missed bite, and the caption of the last action.
    std::int32_t missSteps = 0;
    Action lastAction = NoAction;
    std::int32_t actionSteps = 0;

    Tutorial() = default;
    // Starts watching a level from where the game stands now.
    explicit Tutorial(const Ingame& game);

    // Passers-by fled the bite under way, it caught one, or a car came at the player's call.
    void noteFlight();
    void noteCatch();
    void noteCarCall();
    // Takes note of the step the game just ran.
    void watch(const Ingame& game);

    // The lines to show now, with the keys the player bound; none when nothing is to be said.
    std::vector<std::string> lines(const Ingame& game, const Settings& settings) const;

private:
    bool wasInHole = false;
    bool wasNearSide = false;
    bool biting = false;
    bool fled = false;
    bool caught = false;

    void see(Action action);
    void countDown();
    void watchHoles(const Ingame& game);
    void watchBite(const Ingame& game);
    void watchRoad(const Ingame& game);
    std::vector<std::string> hint(const Ingame& game, const Settings& settings) const;
    std::vector<std::string> caption(const Settings& settings) const;
};

} // namespace mog
