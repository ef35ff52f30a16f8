// Loses a game on purpose in the game's real window, for the end-to-end records test. The
// splash and the menu wait for real key presses (the test sends them); in the game, a
// scripted player eats its way through the first level, the only one without cars, then
// stands in the road of the second and calls cars until the last health point is gone. The
// records go where the XDG variables say. In the game, steps run one per pass as fast as the
// window shows them, so that the first level takes seconds rather than minutes; the other
// screens keep the game's own pace, so that the test sees them as a player would.
//
// Usage, from a folder holding res/, under an X display: lose_a_game

#include "KeyEvent.hpp"
#include "ScriptedPlayer.hpp"
#include "game/Ingame.hpp"
#include "shell/Application.hpp"

#include <deque>
#include <vector>

namespace {

using mog::test::keyEvent;

// In the road band, where cars of both lanes hit the monster.
constexpr std::int32_t roadRow = 67;
// A car called this often keeps the road busy.
constexpr std::int64_t callEverySteps = 20;

// Out of the hole to the right, down into the road, then calls for cars.
class Loser {
public:
    explicit Loser(const mog::Ingame& game)
        : game(game)
    {
    }

    std::vector<sf::Event> act()
    {
        std::vector<sf::Event> events;
        // The game takes no keys while it fades in.
        if (game.fadeIn != 0)
            return events;
        hold(events, sf::Keyboard::Right, right, game.atHole);
        hold(events, sf::Keyboard::Down, down, !game.atHole && game.monsterY < roadRow);
        if (!game.atHole && game.monsterY >= roadRow && ++steps % callEverySteps == 0) {
            events.push_back(keyEvent(sf::Event::KeyPressed, sf::Keyboard::Return));
            events.push_back(keyEvent(sf::Event::KeyReleased, sf::Keyboard::Return));
        }
        return events;
    }

private:
    const mog::Ingame& game;
    bool right = false;
    bool down = false;
    std::int64_t steps = 0;

    static void hold(std::vector<sf::Event>& events, sf::Keyboard::Key key, bool& held, bool wanted)
    {
        if (held != wanted)
            events.push_back(keyEvent(wanted ? sf::Event::KeyPressed : sf::Event::KeyReleased, key));
        held = wanted;
    }
};

} // namespace

int main()
{
    mog::Application app;
    app.takeElapsedTime = [&app] {
        const sf::Time real = app.clock.restart();
        return app.currentModule == mog::IngameModule ? app.frameStep : real;
    };
    std::deque<sf::Event> scripted;
    app.nextEvent = [&app, &scripted](sf::Event& event) {
        if (scripted.empty())
            return app.window.pollEvent(event);
        event = scripted.front();
        scripted.pop_front();
        return true;
    };
    if (!app.init())
        return 1;
    const auto& game = static_cast<const mog::Ingame&>(*app.modules[mog::IngameModule]);
    mog::test::ScriptedPlayer eater(game);
    Loser loser(game);
    app.modules[app.currentModule]->enter();
    while (app.runPass()) {
        if (app.currentModule != mog::IngameModule || game.leaving)
            continue;
        const std::vector<sf::Event> events = game.levelIndex == 0 ? eater.act() : loser.act();
        scripted.assign(events.begin(), events.end());
    }
    return 0;
}
