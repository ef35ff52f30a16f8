// A long game played by a random but able player through every screen and level, with the
// pictures drawn now and then: nothing may crash, leak or grow without end. CI runs a short
// game; scripts/soak runs a million steps (about nine hours of play) under the sanitizers.
//   GUTTERBITE_SOAK_STEPS  steps to play (default 30000)
//   GUTTERBITE_SOAK_SEED   the player's seed (default 7)

#include "Environment.hpp"
#include "FileText.hpp"
#include "ScratchFolder.hpp"
#include "ScriptedPlayer.hpp"
#include "game/Ingame.hpp"
#include "save/Records.hpp"
#include "screens/Menu.hpp"
#include "shell/Application.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <sys/resource.h>

namespace {

using namespace mog;
using mog::test::contentsOf;
using mog::test::fromEnvironment;
using mog::test::keyEvent;
using mog::test::ScratchFolder;
using mog::test::ScriptedPlayer;

// Skips the splash now and then, starts games from the menu (and sometimes watches the
// credits, or leaves the menu alone until a demo plays and ends it after a while), plays
// well with a little noise, calls cars and gives up on a game now and then.
class RandomPlayer {
public:
    RandomPlayer(Application& app, unsigned seed)
        : app(app),
          random(seed)
    {
    }

    std::vector<sf::Event> act()
    {
        if (app.currentModule != shownModule) {
            shownModule = app.currentModule;
            bot.reset();
            watching = shownModule == MenuModule && chance(4);
        }
        switch (app.currentModule) {
        case IntroModule:
            return chance(200) ? tap(sf::Keyboard::Return) : std::vector<sf::Event>{};
        case MenuModule:
            return onMenu();
        case IngameModule:
            return inGame();
        default:
            return {};
        }
    }

private:
    Application& app;
    std::mt19937 random;
    std::int32_t shownModule = -1;
    std::unique_ptr<ScriptedPlayer> bot;
    // Leaves this visit of the menu alone, to see a demo.
    bool watching = false;

    bool chance(unsigned oneIn) { return random() % oneIn == 0; }

    static std::vector<sf::Event> tap(sf::Keyboard::Key key)
    {
        return {keyEvent(sf::Event::KeyPressed, key), keyEvent(sf::Event::KeyReleased, key)};
    }

    std::vector<sf::Event> onMenu()
    {
        const Menu& menu = static_cast<const Menu&>(*app.modules[MenuModule]);
        if (watching || menu.stage < 6 || !chance(20))
            return {};
        if (menu.selectedItem == 1 && chance(2))
            return tap(sf::Keyboard::Return); // the credits
        if (menu.selectedItem != 0)
            return tap(sf::Keyboard::Up);
        if (chance(10))
            return tap(sf::Keyboard::Down);
        return tap(sf::Keyboard::Return);
    }

    std::vector<sf::Event> inGame()
    {
        const Ingame& game = static_cast<const Ingame&>(*app.modules[IngameModule]);
        if (game.demo)
            return chance(900) ? tap(sf::Keyboard::Space) : std::vector<sf::Event>{};
        if (!bot)
            bot = std::make_unique<ScriptedPlayer>(game);
        std::vector<sf::Event> events = bot->act();
        if (chance(400))
            for (const sf::Event& event : tap(sf::Keyboard::Return))
                events.push_back(event);
        if (chance(20000))
            events.push_back(keyEvent(sf::Event::KeyPressed, sf::Keyboard::Escape));
        return events;
    }
};

TEST(Soak, ALongGameThroughEveryScreenStaysSoundAndBounded)
{
    const std::int64_t steps = fromEnvironment("GUTTERBITE_SOAK_STEPS", 30000);
    const auto seed = static_cast<unsigned>(fromEnvironment("GUTTERBITE_SOAK_SEED", 7));
    // A picture a second of play: drawing every step would make a long game take hours.
    constexpr std::int64_t stepsPerPicture = 30;

    std::srand(1);
    Application app;
    ScratchFolder recordsFolder("gutterbite-soak");
    app.records.file.path = recordsFolder.root / "records";
    ASSERT_TRUE(app.init());
    app.modules[app.currentModule]->enter();
    const Ingame& game = static_cast<const Ingame&>(*app.modules[IngameModule]);
    RandomPlayer player(app, seed);

    std::set<std::int32_t> screens, levels;
    std::size_t peakPassersBy = 0, peakCars = 0, peakMessages = 0, peakEndlessMessages = 0;
    std::int64_t endlessSteps = 0, demoSteps = 0;
    for (std::int64_t step = 0; step < steps; ++step) {
        for (const sf::Event& event : player.act())
            app.modules[app.currentModule]->handleEvent(event);
        ASSERT_NE(app.currentModule, Quit) << "the player never quits";
        app.modules[app.currentModule]->update(app.frameStep.asMicroseconds());
        ASSERT_NE(app.currentModule, Quit);
        if (step % stepsPerPicture == 0) {
            app.modules[app.currentModule]->draw(app.canvas);
            app.canvas.display();
            app.present();
        }
        screens.insert(app.currentModule);
        if (app.currentModule == IngameModule && game.demo)
            ++demoSteps;
        if (app.currentModule == IngameModule && !game.demo) {
            levels.insert(game.levelIndex);
            peakPassersBy = std::max(peakPassersBy, game.passersBy.size());
            peakCars = std::max(peakCars, game.cars.size());
            peakMessages = std::max(peakMessages, game.floatingTexts.size());
            if (game.levelIndex == 10) {
                ++endlessSteps;
                peakEndlessMessages = std::max(peakEndlessMessages, game.floatingTexts.size());
            }
        }
    }

    std::cout << steps << " steps, seed " << seed << ": screens";
    for (const std::int32_t screen : screens)
        std::cout << " " << screen;
    std::cout << "; levels";
    for (const std::int32_t level : levels)
        std::cout << " " << level;
    std::cout << "; " << endlessSteps << " steps in the endless level, " << demoSteps
              << " in demos\npeak list sizes: passers-by " << peakPassersBy << ", cars " << peakCars << ", messages "
              << peakMessages << " (endless level " << peakEndlessMessages << ")\n";
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::cout << "peak memory: " << usage.ru_maxrss / 1024 << " MiB\n";

    EXPECT_EQ(screens.size(), 4u) << "every screen visited";
    EXPECT_LE(peakPassersBy, 60u);
    EXPECT_LE(peakCars, 20u);
    EXPECT_LE(peakMessages, 70u);
    // The runs of the whole soak, saved again and again, still read back sound.
    const ParsedRecords saved = parseRecords(contentsOf(app.records.file.path));
    EXPECT_EQ(saved.problem, "");
    EXPECT_FALSE(saved.runs.empty());
    EXPECT_LE(saved.runs.size(), keptRuns);
}

} // namespace
