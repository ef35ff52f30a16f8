// Giving an action a new key or button from the options: the key swapped with the action that
// had it, and the refusals that keep the player from being stranded.

#include "save/Rebinding.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Keys = std::vector<sf::Keyboard::Key>;

std::size_t actionNamed(const std::string& name)
{
    for (std::size_t action = 0; action < mog::actionCount; ++action) {
        if (name == mog::actions[action].name)
            return action;
    }
    ADD_FAILURE() << "no action " << name;
    return 0;
}

// The settings a file's text gives, which must read without a complaint.
mog::Settings settingsFrom(const std::string& text)
{
    std::vector<mog::SettingsComplaint> complaints;
    const mog::Settings settings = mog::readSettings(text, complaints);
    EXPECT_TRUE(complaints.empty()) << complaints.front().reason;
    return settings;
}

struct KeyCase {
    const char* name;
    const char* file;
    const char* action;
    sf::Keyboard::Key key;
    // The settings changed, and each action's keys afterwards that the case is about.
    std::vector<std::string> changed;
    std::vector<std::pair<const char*, Keys>> keysAfter;
    const char* refusal;
};

class KeyRebinding : public ::testing::TestWithParam<KeyCase> { };

TEST_P(KeyRebinding, SwapsOrRefusesAndChangesNothing)
{
    const KeyCase& c = GetParam();
    mog::Settings settings = settingsFrom(c.file);
    const mog::Settings before = settings;
    const mog::Rebinding rebinding = mog::bindKey(settings, actionNamed(c.action), c.key);
    EXPECT_EQ(rebinding.refusal, c.refusal);
    EXPECT_EQ(rebinding.changed, c.changed);
    if (*c.refusal != '\0') {
        EXPECT_EQ(settings.keys, before.keys) << "a refused key changes nothing";
    }
    for (const auto& [action, keys] : c.keysAfter)
        EXPECT_EQ(settings.keys[actionNamed(action)], keys) << action;
}

INSTANTIATE_TEST_SUITE_P(
    Options, KeyRebinding,
    ::testing::Values(
        KeyCase{"AFreeKey", "", "left", sf::Keyboard::A, {"key.left"}, {{"left", {sf::Keyboard::A}}}, ""},
        KeyCase{"AnotherActionsKeyIsSwapped",
                "",
                "left",
                sf::Keyboard::Right,
                {"key.left", "key.right"},
                {{"left", {sf::Keyboard::Right}}, {"right", {sf::Keyboard::Left}}},
                ""},
        KeyCase{"TheOnlyKeyOfAnActionWithSeveral",
                "key.left = Left, A\n",
                "right",
                sf::Keyboard::A,
                {"key.left", "key.right"},
                {{"right", {sf::Keyboard::A}}, {"left", {sf::Keyboard::Left, sf::Keyboard::Right}}},
                ""},
        KeyCase{"PausesKeyForAnotherOfItsOwn",
                "",
                "bite",
                sf::Keyboard::P,
                {"key.bite", "key.pause"},
                {{"bite", {sf::Keyboard::P}}, {"pause", {sf::Keyboard::Space}}},
                ""},
        KeyCase{"PausesLastKeyToAnActionWithNone",
                "key.bite =\n",
                "bite",
                sf::Keyboard::P,
                {},
                {{"pause", {sf::Keyboard::P}}},
                "pause must keep a key"},
        KeyCase{"EscapeToAnyButBack", "", "bite", sf::Keyboard::Escape, {}, {}, "Escape is only for back"},
        KeyCase{"BacksEscapePassedOnInASwap",
                "",
                "back",
                sf::Keyboard::Space,
                {},
                {{"back", {sf::Keyboard::Escape}}},
                "Escape is only for back"},
        KeyCase{"EscapeBackToBack",
                "key.back = Q\n",
                "back",
                sf::Keyboard::Escape,
                {"key.back"},
                {{"back", {sf::Keyboard::Escape}}},
                ""},
        KeyCase{"TheKeyItHasAlready", "", "car", sf::Keyboard::Enter, {}, {{"car", {sf::Keyboard::Enter}}}, ""},
        KeyCase{"TheWindowsOwnKeysSwapToo",
                "",
                "bite",
                sf::Keyboard::M,
                {"key.bite", "key.mute"},
                {{"bite", {sf::Keyboard::M}}, {"mute", {sf::Keyboard::Space}}},
                ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonRebinding, SwapsButtonsAndMayLeaveAnActionWithout)
{
    mog::Settings settings;
    mog::Rebinding rebinding = mog::bindButton(settings, actionNamed("bite"), 7);
    EXPECT_EQ(rebinding.changed, (std::vector<std::string>{"pad.bite", "pad.car"}));
    EXPECT_EQ(settings.buttons[actionNamed("bite")], std::vector<unsigned>{7});
    EXPECT_EQ(settings.buttons[actionNamed("car")], std::vector<unsigned>{0});

    // Left had no button to give: pause is left without one, and still has its key.
    rebinding = mog::bindButton(settings, actionNamed("left"), 3);
    EXPECT_EQ(rebinding.changed, (std::vector<std::string>{"pad.left", "pad.pause"}));
    EXPECT_TRUE(settings.buttons[actionNamed("pause")].empty());
    EXPECT_TRUE(rebinding.refusal.empty());
}

TEST(ControlsReset, PutsBackWhatTheGameShipsNamingOnlyWhatChanged)
{
    mog::Settings settings = settingsFrom("key.left = A\npad.bite = 5\nkey.mute = N\n");
    const mog::Rebinding reset = mog::resetControls(settings);
    EXPECT_EQ(reset.changed, (std::vector<std::string>{"key.left", "key.mute", "pad.bite"}));
    const mog::Settings shipped;
    EXPECT_EQ(settings.keys, shipped.keys);
    EXPECT_EQ(settings.buttons, shipped.buttons);
}

} // namespace
