#include "shell/GamepadMapper.hpp"
#include "shell/KeyEvent.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

sf::Event button(bool pressed, unsigned number)
{
    sf::Event event;
    event.type = pressed ? sf::Event::JoystickButtonPressed : sf::Event::JoystickButtonReleased;
    event.joystickButton = {0, number};
    return event;
}

sf::Event moved(sf::Joystick::Axis axis, float position, unsigned pad = 0)
{
    sf::Event event;
    event.type = sf::Event::JoystickMoved;
    event.joystickMove = {pad, axis, position};
    return event;
}

// "+Left" for a press, "-Left" for a release.
std::string describe(const std::vector<sf::Event>& keys)
{
    std::string text;
    for (const sf::Event& key : keys) {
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
    };
    mog::GamepadMapper mapper;
    for (const Case& c : cases)
        EXPECT_EQ(describe(mapper.translate(button(c.pressed, c.button))), c.keys) << "button " << c.button;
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
        EXPECT_EQ(describe(mapper.translate(moved(c.axis, c.position))), c.keys)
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
        EXPECT_EQ(describe(mapper.translate(moved(Joystick::PovY, c.position))), c.keys)
            << (c.povUpIsPositive ? "up positive" : "up negative") << " at " << c.position;
    }
#if defined(_WIN32)
    EXPECT_TRUE(mog::GamepadMapper().povUpIsPositive);
#else
    EXPECT_FALSE(mog::GamepadMapper().povUpIsPositive);
#endif
}

TEST(GamepadMapper, APadPulledOutLetsGoOfItsArrows)
{
    sf::Event disconnected;
    disconnected.type = sf::Event::JoystickDisconnected;
    disconnected.joystickConnect = {1};
    mog::GamepadMapper mapper;
    mapper.translate(moved(sf::Joystick::X, -100, 1));
    mapper.translate(moved(sf::Joystick::PovY, -100, 1));
    mapper.translate(moved(sf::Joystick::X, 100, 0));
    EXPECT_EQ(describe(mapper.translate(disconnected)), "-Left -Up ");
    EXPECT_EQ(describe(mapper.translate(disconnected)), "") << "nothing is held any more";
    EXPECT_EQ(describe(mapper.translate(moved(sf::Joystick::X, 0, 0))), "-Right ") << "the other pad still leans";
}

TEST(GamepadMapper, EachPadKeepsItsOwnSticks)
{
    mog::GamepadMapper mapper;
    EXPECT_EQ(describe(mapper.translate(moved(sf::Joystick::X, -100, 0))), "+Left ");
    EXPECT_EQ(describe(mapper.translate(moved(sf::Joystick::X, -100, 1))), "+Left ");
    EXPECT_EQ(describe(mapper.translate(moved(sf::Joystick::X, 0, 0))), "-Left ");
    EXPECT_EQ(describe(mapper.translate(moved(sf::Joystick::X, -100, 99))), "") << "no such pad";
}

TEST(GamepadMapper, KeyboardEventsAreNotItsBusiness)
{
    mog::GamepadMapper mapper;
    EXPECT_TRUE(mapper.translate(mog::keyEvent(sf::Event::KeyPressed, sf::Keyboard::A)).empty());
}

} // namespace
