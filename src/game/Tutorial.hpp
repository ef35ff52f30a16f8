#pragma once

#include <array>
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
    // The hints, the most pressing first.
    enum Hint : std::int32_t { NoHint, MissHint, HoleHint, BiteHint, CarsHint, hintCount };

    Lessons learnt;
    // Steps left to show the hint after a missed bite, and the caption of the last action.
    std::int32_t missSteps = 0;
    Action lastAction = NoAction;
    std::int32_t actionSteps = 0;
    // Steps each hint has stood in this run, and steps since it last went for having stood
    // its time: a hint that is not heeded gives way, and comes back once.
    std::array<std::int32_t, hintCount> stoodSteps{};
    std::array<std::int32_t, hintCount> goneSteps{};
    // Steps left to point the monster out after the level's fade-in.
    std::int32_t pointerSteps = 0;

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
    // The hint standing now.
    Hint hint(const Ingame& game) const;
    // The hole the hole hint marks, the one the monster stands under, or noHole.
    std::int32_t markedHole(const Ingame& game) const;
    // Whether the monster, still in its hole after the fade-in, is pointed out.
    bool pointing(const Ingame& game) const;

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
    void timeHints(const Ingame& game);
    Hint wantedHint(const Ingame& game) const;
    bool mayStand(Hint shown) const;
    std::vector<std::string> hintLines(const Ingame& game, const Settings& settings) const;
    std::vector<std::string> caption(const Settings& settings) const;
};

} // namespace mog
