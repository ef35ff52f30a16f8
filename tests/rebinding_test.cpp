// Giving an action a new key or button from the options: the key swapped with the action that
// had it, and the refusals that keep the player from being stranded.

#include "settings/Rebinding.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Keys = std::vector<sf::Keyboard::Key>;

// Looks the action up by its name in the settings, so the tables below don't depend on the order
// of mog::actions. An unknown name fails the test without stopping it, and 0 comes back so that
// the caller still has a valid index.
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
    // The message is evaluated only when the expectation fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(complaints.empty()) << complaints.front().reason;
    return settings;
}

// One key given to one action. An empty file text means the settings the game ships, and an empty
// refusal means the change must go through.
struct KeyCase {
    const char* name;
    const char* file;
    const char* action;
    sf::Keyboard::Key key;
    // The settings changed, and each action's keys afterwards that the case is about.
    std::vector<std::string> changed;
    // Only the actions listed here have their keys compared, so an unwanted change to another
    // action shows up in the changed list or not at all.
    std::vector<std::pair<const char*, Keys>> keysAfter;
    const char* refusal;
};

class KeyRebinding : public ::testing::TestWithParam<KeyCase> { };

TEST_P(KeyRebinding, SwapsOrRefusesAndChangesNothing)
{
    const KeyCase& c = GetParam();
    mog::Settings settings = settingsFrom(c.file);
    // bindKey() works on the settings in place, so a copy has to be taken first to compare a
    // refused change with.
    const mog::Settings before = settings;
    const mog::Rebinding rebinding = mog::bindKey(settings, actionNamed(c.action), c.key);
    EXPECT_EQ(rebinding.refusal, c.refusal);
    EXPECT_EQ(rebinding.changed, c.changed);
    // The keysAfter list covers a few actions at most; after a refusal the keys of every action
    // are compared.
    if (*c.refusal != '\0') {
        EXPECT_EQ(settings.keys, before.keys) << "a refused key changes nothing";
    }
    for (const auto& [action, keys] : c.keysAfter)
        EXPECT_EQ(settings.keys[actionNamed(action)], keys) << action;
}

// In a swap the other action gets the replaced key in the place of the one it lost. With left on
// Left and A, giving A to right leaves left with Left and Right. Where the action had no key to
// hand back, as bite with "key.bite =", pause would end up with none, so the change is refused.
// The Escape rule holds for both sides of a swap: back can't take Space from bite, because bite
// would receive Escape.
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

// The same shape as KeyCase, with joystick button numbers in place of keys. An empty list in
// buttonsAfter says that the action must be left with no button.
struct ButtonCase {
    const char* name;
    const char* file;
    const char* action;
    unsigned button;
    std::vector<std::string> changed;
    std::vector<std::pair<const char*, std::vector<unsigned>>> buttonsAfter;
    const char* refusal;
};

class ButtonRebinding : public ::testing::TestWithParam<ButtonCase> { };

TEST_P(ButtonRebinding, SwapsOrRefusesAndChangesNothing)
{
    const ButtonCase& c = GetParam();
    mog::Settings settings = settingsFrom(c.file);
    const mog::Settings before = settings;
    // The returned names carry the prefix "pad." where bindKey() gives "key.", as both kinds are
    // settings of the same actions.
    const mog::Rebinding rebinding = mog::bindButton(settings, actionNamed(c.action), c.button);
    EXPECT_EQ(rebinding.refusal, c.refusal);
    EXPECT_EQ(rebinding.changed, c.changed);
    // As with the keys, a refusal must leave the buttons of all actions alone, also those the case
    // doesn't list.
    if (*c.refusal != '\0') {
        EXPECT_EQ(settings.buttons, before.buttons) << "a refused button changes nothing";
    }
    for (const auto& [action, buttons] : c.buttonsAfter)
        EXPECT_EQ(settings.buttons[actionNamed(action)], buttons) << action;
}

// Start is car's, the fourth face button pause's, Back back's; left has no button.
INSTANTIATE_TEST_SUITE_P(
    Rebinding, ButtonRebinding,
    ::testing::Values(
        ButtonCase{"Swapped", "", "bite", 7, {"pad.bite", "pad.car"}, {{"bite", {7}}, {"car", {0}}}, ""},
        ButtonCase{"CarsLastButton", "", "left", 7, {}, {{"car", {7}}}, "car must keep a button"},
        ButtonCase{"PausesLastButton", "", "left", 3, {}, {{"pause", {3}}}, "pause must keep a button"},
        ButtonCase{"BacksLastButton", "", "left", 6, {}, {{"back", {6}}}, "back must keep a button"},
        ButtonCase{
            "CarKeepsItsOtherButton", "pad.car = 7, 9\n", "left", 7, {"pad.left", "pad.car"}, {{"car", {9}}}, ""},
        ButtonCase{"AnyOtherActionMayGoWithout", "", "left", 0, {"pad.left", "pad.bite"}, {{"bite", {}}}, ""},
        // Car without a button in the file stays so: only a button given away is refused.
        ButtonCase{"TheFileLeftCarWithout", "pad.car =\n", "left", 9, {"pad.left"}, {{"car", {}}, {"left", {9}}}, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The reset covers keys and buttons together, and its list has the keys first, then the buttons,
// whatever the order in the file: pad.bite stands second in the text below and last in the result.
TEST(ControlsReset, PutsBackWhatTheGameShipsNamingOnlyWhatChanged)
{
    mog::Settings settings = settingsFrom("key.left = A\npad.bite = 5\nkey.mute = N\n");
    const mog::Rebinding reset = mog::resetControls(settings);
    EXPECT_EQ(reset.changed, (std::vector<std::string>{"key.left", "key.mute", "pad.bite"}));
    // A default-built Settings holds what the game ships, which is why comparing with it is enough
    // to show that nothing of the file's three changes is left.
    const mog::Settings shipped;
    EXPECT_EQ(settings.keys, shipped.keys);
    EXPECT_EQ(settings.buttons, shipped.buttons);
}

} // namespace
