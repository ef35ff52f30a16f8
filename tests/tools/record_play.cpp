// Records a short stretch of play for the README: the finished title menu, "Start", the
// objective typing itself out and the scripted player hunting in level 0. Every few steps
// the canvas is saved enlarged, block for block, as a numbered PNG; scripts/make-gif turns
// them into docs/play.gif. A still of a bite is saved as well, and one of the monster hiding
// in a hole with a passer-by right over it.
//
// Usage, from the repository root (the game reads ./res), under an X display:
//   record_play FRAME_FOLDER STILL_PNG HIDING_PNG [STEPS_PER_FRAME] [SCALE]

#include "Replay.hpp"
#include "ScriptedPlayer.hpp"
#include "game/Ingame.hpp"
#include "screens/Menu.hpp"

#include <SFML/Graphics/Image.hpp>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// How long the recording runs: a second of the menu, then play.
constexpr int menuSteps = 30;
constexpr int playSteps = 330;
// The still is taken this many steps after the bite that brings the count to two or
// more: the monster is up, the cry out.
constexpr int stillDelay = 3;
// A passer-by this close to the middle of the monster's hole stands over it, as the scripted
// player bites a little before the middle.
constexpr double overTheHole = 6;

sf::Image enlarged(const sf::Image& picture, unsigned scale)
{
    const sf::Vector2u size = picture.getSize();
    sf::Image out;
    out.create(size.x * scale, size.y * scale);
    for (unsigned y = 0; y < out.getSize().y; ++y) {
        for (unsigned x = 0; x < out.getSize().x; ++x)
            out.setPixel(x, y, picture.getPixel(x / scale, y / scale));
    }
    return out;
}

// The monster lurks in a hole, not biting yet, and a passer-by on that hole's sidewalk stands
// over the middle of the hole.
bool hidingUnderAPasserBy(const mog::Ingame& game)
{
    if (!game.atHole || game.biteTimer != 0)
        return false;
    const sf::IntRect& hole = mog::holeRects[static_cast<std::size_t>(game.holeIndex)];
    const std::int32_t sidewalk = game.holeIndex <= mog::lastBackHole ? mog::backSidewalk : mog::frontSidewalk;
    for (const mog::StreetActor& passerBy : game.passersBy) {
        if (passerBy.lane == sidewalk && std::abs(passerBy.x - (hole.left + hole.width / 2.0)) < overTheHole)
            return true;
    }
    return false;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4 || argc > 6) {
        std::fprintf(stderr, "usage: record_play FRAME_FOLDER STILL_PNG HIDING_PNG [STEPS_PER_FRAME] [SCALE]\n");
        return 2;
    }
    const std::string frames = argv[1];
    const std::string still = argv[2];
    const std::string hiding = argv[3];
    const int stepsPerFrame = argc > 4 ? std::atoi(argv[4]) : 3;
    const int scale = argc > 5 ? std::atoi(argv[5]) : 3;
    if (stepsPerFrame < 1 || scale < 1) {
        std::fprintf(stderr, "STEPS_PER_FRAME and SCALE must be whole numbers from 1\n");
        return 2;
    }

    mog::test::Replay replay;
    if (!replay.start()) {
        std::fprintf(stderr, "the game did not start (run from the repository root, under an X display)\n");
        return 1;
    }
    auto& menu = static_cast<mog::Menu&>(*replay.app.modules[mog::MenuModule]);
    auto& game = static_cast<mog::Ingame&>(*replay.app.modules[mog::IngameModule]);

    // Skip the splash and let the menu build up, unrecorded.
    replay.runUntil(30);
    replay.tap(sf::Keyboard::Return);
    while (replay.running && !(replay.app.currentModule == mog::MenuModule && menu.stage == 6))
        replay.pass();
    replay.runUntil(replay.steps + 20);

    int recorded = 0;
    int saved = 0;
    auto record = [&] {
        if (recorded++ % stepsPerFrame != 0)
            return true;
        char name[32];
        std::snprintf(name, sizeof name, "/frame_%04d.png", saved++);
        return enlarged(replay.picture(), static_cast<unsigned>(scale)).saveToFile(frames + name);
    };

    for (int i = 0; i < menuSteps; ++i) {
        replay.pass();
        if (!record())
            return 1;
    }
    replay.tap(sf::Keyboard::Return);
    if (!record())
        return 1;

    mog::test::ScriptedPlayer player(game);
    int stillAt = -1;
    bool stillSaved = false;
    bool hidingSaved = false;
    std::int32_t eaten = 0;
    for (int i = 1; i < playSteps && replay.running; ++i) {
        replay.pass(replay.app.currentModule == mog::IngameModule ? player.act() : std::vector<sf::Event>{});
        if (!record())
            return 1;
        if (game.eatenCount != eaten) {
            eaten = game.eatenCount;
            std::printf("step %lld: %d eaten\n", static_cast<long long>(replay.steps), eaten);
            if (eaten >= 2 && stillAt < 0)
                stillAt = i + stillDelay;
        }
        if (!hidingSaved && hidingUnderAPasserBy(game)) {
            if (!enlarged(replay.picture(), static_cast<unsigned>(scale)).saveToFile(hiding))
                return 1;
            hidingSaved = true;
        }
        if (i == stillAt) {
            if (!enlarged(replay.picture(), static_cast<unsigned>(scale)).saveToFile(still))
                return 1;
            stillSaved = true;
        }
    }
    std::printf("%d frames, %d eaten, health %d\n", saved, game.eatenCount, game.health);
    if (!stillSaved) {
        std::fprintf(stderr, "no second catch to take the still from\n");
        return 1;
    }
    if (!hidingSaved) {
        std::fprintf(stderr, "the monster never hid under a passer-by\n");
        return 1;
    }
    return 0;
}
