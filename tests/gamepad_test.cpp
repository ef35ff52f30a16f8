/*
 * Feeds made-up pad events to a GamepadMapper and checks the keyboard events that come back. An
 * event goes through translate(), or time goes through repeatArrows(), and describe() turns the
 * resulting keys into a short string that is compared with the expected one. The mapper remembers
 * what is held from one call to the next, so the order of events within a test matters: moving or
 * dropping one changes what later ones should give. Tests share no mapper, so they can run in any
 * order.
 */
#include "KeyEvent.hpp"
#include "PadEvent.hpp"
#include "input/GamepadMapper.hpp"
#include "input/PadButtons.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using mog::test::padButton;
using mog::test::padConnection;
using mog::test::padMoved;

// "+Left" for a press, "-Left" for a release.
std::string describe(const std::vector<sf::Event>& keys)
{
    // Every entry ends in a space, the last one too, so expected strings need it: a flick across
    // reads "-Right +Left ". An empty list gives an empty string.
    std::string text;
    for (const sf::Event& key : keys) {
        // Anything but KeyPressed counts as a release here, so the callers must pass key events
        // only.
        text += key.type == sf::Event::KeyPressed ? "+" : "-";
        switch (key.key.code) {
        case sf::Keyboard::Left:
            text += "Left";
            break;
        case sf::Keyboard::Right:
            text += "Right";
            break;
        case sf::Keyboard::Up:
            text += "Up";
            break;
        case sf::Keyboard::Down:
            text += "Down";
            break;
        case sf::Keyboard::Space:
            text += "Space";
            break;
        case sf::Keyboard::Return:
            text += "Return";
            break;
        case sf::Keyboard::Escape:
            text += "Escape";
            break;
        case sf::Keyboard::P:
            text += "P";
            break;
        // A key without a name here still leaves a mark, so an unexpected one fails the comparison
        // instead of vanishing.
        default:
            text += "?";
            break;
        }
        text += " ";
    }
    return text;
}

TEST(GamepadMapper, ButtonsBecomeKeys)
{
    struct Case {
        unsigned button;
        bool pressed;
        std::string keys;
    };
    // Buttons 1, 2 and 8 have no key. The last row relies on the fourth, which already let go of
    // button 7.
    const Case cases[] = {
        {0, true, "+Space "},
        {0, false, "-Space "},
        {7, true, "+Return "},
        {7, false, "-Return "},
        {6, true, "+Escape "},
        {6, false, "-Escape "},
        {3, true, "+P "},
        {3, false, "-P "},
        {1, true, ""},
        {2, true, ""},
        {8, true, ""},
        {7, false, ""}, // a release with no press before it
    };
    // Each row follows on from the one before, on one mapper.
    mog::GamepadMapper mapper;
    // A failed EXPECT does not stop the loop, and a wrong state carries over to later rows, so the
    // first failure is the one to look at.
    for (const Case& c : cases)
        EXPECT_EQ(describe(mapper.translate(padButton(c.pressed, c.button))), c.keys) << "button " << c.button;
}

TEST(GamepadMapper, SticksAndPadPressAndReleaseArrows)
{
    using sf::Joystick;
    // Each row follows on from the one before, on one mapper.
    struct Case {
        Joystick::Axis axis;
        float position;
        std::string keys;
    };
    // From rest, 30 presses nothing and 60 presses Right, which puts the threshold somewhere
    // between them without fixing its exact value. The flick from 60 to -60 is a single event that
    // must give two keys, the release before the press.
    const Case cases[] = {
        {Joystick::X, -100, "+Left "},
        {Joystick::X, -80, ""},       // still leaning the same way
        {Joystick::X, -20, "-Left "}, // back inside the dead zone
        {Joystick::X, 30, ""},
        {Joystick::X, 60, "+Right "},
        {Joystick::X, -60, "-Right +Left "}, // flicked straight across
        {Joystick::X, 0, "-Left "},
        {Joystick::Y, 100, "+Down "},
        {Joystick::Y, 0, "-Down "},
        {Joystick::Y, -100, "+Up "},
        {Joystick::Y, 0, "-Up "},
        {Joystick::PovX, 100, "+Right "},
        {Joystick::PovX, 0, "-Right "},
        {Joystick::Z, 100, ""}, // triggers do nothing
        {Joystick::R, -100, ""},
    };
    mog::GamepadMapper mapper;
    for (const Case& c : cases)
        EXPECT_EQ(describe(mapper.translate(padMoved(c.axis, c.position))), c.keys)
            << "axis " << c.axis << " at " << c.position;
}

TEST(GamepadMapper, TheDPadPointsUpAsThePlatformReportsIt)
{
    using sf::Joystick;
    // Up is negative on Linux and positive on Windows; each row follows on from the one before.
    struct Case {
        bool povUpIsPositive;
        float position;
        std::string keys;
    };
    // The third row returns to 0 before the direction is switched, so no arrow is held while the
    // meaning of the sign changes.
    const Case cases[] = {
        {false, -100, "+Up "},
        {false, 100, "-Up +Down "},
        {false, 0, "-Down "},
        {true, 100, "+Up "},
        {true, -100, "-Up +Down "},
        {true, 0, "-Down "},
    };
    mog::GamepadMapper mapper;
    for (const Case& c : cases) {
        mapper.povUpIsPositive = c.povUpIsPositive;
        EXPECT_EQ(describe(mapper.translate(padMoved(Joystick::PovY, c.position))), c.keys)
            << (c.povUpIsPositive ? "up positive" : "up negative") << " at " << c.position;
    }
#if defined(_WIN32)
    // The default is read from a fresh mapper, since the loop has overwritten the setting in the
    // one above.
    EXPECT_TRUE(mog::GamepadMapper().povUpIsPositive);
#else
    EXPECT_FALSE(mog::GamepadMapper().povUpIsPositive);
#endif
}

TEST(GamepadMapper, APadPulledOutLetsGoOfEverythingItHolds)
{
    mog::GamepadMapper mapper;
    // Fixed by hand so that -100 on PovY means Up on every platform.
    mapper.povUpIsPositive = false;
    mapper.translate(padMoved(sf::Joystick::X, -100, 1));
    mapper.translate(padMoved(sf::Joystick::PovY, -100, 1));
    mapper.translate(padButton(true, mog::PadButtons::face, 1));
    mapper.translate(padButton(true, mog::PadButtons::pause, 1));
    // Start is pressed and let go before the pad is pulled out, so Return must be missing from the
    // releases below.
    mapper.translate(padButton(true, mog::PadButtons::start, 1));
    mapper.translate(padButton(false, mog::PadButtons::start, 1));
    // Pad 0 holds Right and Escape throughout, to show that losing pad 1 leaves them alone.
    mapper.translate(padMoved(sf::Joystick::X, 100, 0));
    mapper.translate(padButton(true, mog::PadButtons::back, 0));
    // Comparing one string also fixes the order of the releases, not just which keys they are.
    EXPECT_EQ(describe(mapper.translate(padConnection(false, 1))), "-Left -Up -Space -P ");
    EXPECT_EQ(describe(mapper.translate(padConnection(false, 1))), "") << "nothing is held any more";
    EXPECT_EQ(describe(mapper.translate(padButton(false, mog::PadButtons::face, 1))), "")
        << "a release after the pad came back in";
    EXPECT_EQ(describe(mapper.translate(padMoved(sf::Joystick::X, 0, 0))), "-Right ") << "the other pad still leans";
    EXPECT_EQ(describe(mapper.translate(padButton(false, mog::PadButtons::back, 0))), "-Escape ")
        << "and holds its button";
}

TEST(GamepadMapper, ALeaningStickRepeatsItsArrowLikeAHeldKey)
{
    using mog::GamepadMapper;
    GamepadMapper mapper;
    const sf::Time step = sf::microseconds(33333);
    // How many steps pass before each of the first repeats.
    auto stepsToRepeats = [&](int repeats) {
        std::vector<int> steps;
        int count = 0;
        // The limit of 100 steps, about 3.3 seconds, ends the loop if repeats never come; the size
        // check after the call then fails.
        while (static_cast<int>(steps.size()) < repeats && count < 100) {
            ++count;
            const std::string keys = describe(mapper.repeatArrows(step));
            if (!keys.empty()) {
                // A repeat is another press with no release in between, and at most one comes out
                // per step.
                EXPECT_EQ(keys, "+Left ");
                steps.push_back(count);
            }
        }
        return steps;
    };
    mapper.translate(padMoved(sf::Joystick::X, -100));
    const std::vector<int> repeats = stepsToRepeats(3);
    // An ASSERT, because the lines below index all three entries.
    ASSERT_EQ(repeats.size(), 3u);
    // The first once the delay is over, then one a step (30 a second).
    const sf::Time firstAfter = step * static_cast<sf::Int64>(repeats[0]);
    // The two bounds allow exactly one step. With a delay of 400 ms, say, 12 steps make 399,996
    // microseconds and 13 make 433,329, so the first repeat would have to come on step 13.
    EXPECT_GE(firstAfter, GamepadMapper::repeatDelay);
    EXPECT_LT(firstAfter, GamepadMapper::repeatDelay + step);
    EXPECT_EQ(repeats[1], repeats[0] + 1);
    EXPECT_EQ(repeats[2], repeats[0] + 2);

    // Leaning the other way starts the wait again; let go, it stops.
    EXPECT_EQ(describe(mapper.translate(padMoved(sf::Joystick::X, 100))), "-Left +Right ");
    // One step short of the delay gives nothing, and the next step reaches it exactly, which is
    // enough. Time left over from the Left repeats would make Right come too early.
    EXPECT_EQ(describe(mapper.repeatArrows(GamepadMapper::repeatDelay - step)), "");
    EXPECT_EQ(describe(mapper.repeatArrows(step)), "+Right ");
    mapper.translate(padMoved(sf::Joystick::X, 0));
    EXPECT_EQ(describe(mapper.repeatArrows(sf::seconds(10))), "");
}

TEST(GamepadMapper, InTheBackgroundThePadsPressNothing)
{
    using mog::GamepadMapper;
    using mog::test::windowEvent;
    GamepadMapper mapper;
    // Held before the focus goes: the window's keys are let go of by the Application, so
    // neither the repeats nor the releases of these are the window's any more.
    mapper.translate(padMoved(sf::Joystick::X, -100));
    mapper.translate(padButton(true, mog::PadButtons::face));
    // Losing the focus gives no releases itself, although Left and Space are held.
    EXPECT_TRUE(mapper.translate(windowEvent(sf::Event::LostFocus)).empty());
    EXPECT_EQ(describe(mapper.repeatArrows(sf::seconds(10))), "");
    // Pressed in the background, and still held when the focus comes back.
    EXPECT_EQ(describe(mapper.translate(padButton(true, mog::PadButtons::back))), "");
    EXPECT_EQ(describe(mapper.translate(padMoved(sf::Joystick::Y, 100))), "");
    // Regaining the focus does not press what is still held; each control has to be let go first.
    mapper.translate(windowEvent(sf::Event::GainedFocus));
    EXPECT_EQ(describe(mapper.repeatArrows(sf::seconds(10))), "");
    // Two of these four were pressed before the focus went and two while it was away. All are
    // released silently, which brings the mapper back to rest for the presses below.
    EXPECT_EQ(describe(mapper.translate(padButton(false, mog::PadButtons::face))), "");
    EXPECT_EQ(describe(mapper.translate(padButton(false, mog::PadButtons::back))), "");
    EXPECT_EQ(describe(mapper.translate(padMoved(sf::Joystick::X, 0))), "");
    EXPECT_EQ(describe(mapper.translate(padMoved(sf::Joystick::Y, 0))), "");
    // Pressed again, they act.
    EXPECT_EQ(describe(mapper.translate(padButton(true, mog::PadButtons::back))), "+Escape ");
    EXPECT_EQ(describe(mapper.translate(padMoved(sf::Joystick::Y, 100))), "+Down ");
}

TEST(GamepadMapper, EachPadKeepsItsOwnSticks)
{
    mog::GamepadMapper mapper;
    EXPECT_EQ(describe(mapper.translate(padMoved(sf::Joystick::X, -100, 0))), "+Left ");
    // Left is already down from pad 0, yet pad 1 gives its own press, and pad 0 letting go gives a
    // release while pad 1 still leans.
    EXPECT_EQ(describe(mapper.translate(padMoved(sf::Joystick::X, -100, 1))), "+Left ");
    EXPECT_EQ(describe(mapper.translate(padMoved(sf::Joystick::X, 0, 0))), "-Left ");
    // SFML numbers pads from 0 to 7, so 99 must be ignored rather than used as an index.
    EXPECT_EQ(describe(mapper.translate(padMoved(sf::Joystick::X, -100, 99))), "") << "no such pad";
}

TEST(GamepadMapper, KeyboardEventsAreNotItsBusiness)
{
    // A key event yields an empty list; it is not echoed back.
    mog::GamepadMapper mapper;
    EXPECT_TRUE(mapper.translate(mog::keyEvent(sf::Event::KeyPressed, sf::Keyboard::A)).empty());
}

} // namespace
