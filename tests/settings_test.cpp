/*
 * Checks how a settings text becomes a Settings value and back again. Most tests run in one
 * direction: a text goes through mog::readSettings, which gives the settings and fills a list of
 * complaints, and the test compares both with what the text should give. The tables of ReadingCase
 * share one checker, expectReading, while a separate test pins the wording of the complaints. The
 * other direction is mog::rewriteSettings, which changes one setting inside an existing text, and
 * a round trip joins the two. The last tests cover the key names that both directions depend on.
 */
#include "input/KeyNames.hpp"
#include "os/PlayerGuide.hpp"
#include "settings/Settings.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using mog::actions;
using mog::Settings;
using mog::SettingsComplaint;
using Keys = std::vector<sf::Keyboard::Key>;
using Buttons = std::vector<unsigned>;

// Where each action sits in the actions table.
enum ActionIndex : std::size_t { Left, Right, Up, Down, Bite, Car, Pause, Back, Fullscreen, Mute };

// Keeps the order of the complaints, so a comparison with the result checks their order as well as
// their lines.
std::vector<std::size_t> complainedLines(const std::vector<SettingsComplaint>& complaints)
{
    std::vector<std::size_t> lines;
    for (const SettingsComplaint& complaint : complaints)
        lines.push_back(complaint.line);
    return lines;
}

// A settings text, the lines it is refused on, and what holds of the settings it gives.
struct ReadingCase {
    // Lines are counted from 1, and blank and comment lines count too.
    std::string text;
    // Compared as a whole vector: a line missing, one too many or one out of order fails the case.
    // An empty list means that nothing may be refused.
    std::vector<std::size_t> complaints;
    // Judges the settings after the refusals, so a case can also show what a refused line leaves
    // in place.
    std::function<bool(const Settings&)> holds;
};

void expectReading(const ReadingCase& c)
{
    // The predicate yields just true or false, so the text itself is added to a failure to tell
    // which case it was.
    SCOPED_TRACE(c.text);
    std::vector<SettingsComplaint> complaints;
    const Settings settings = mog::readSettings(c.text, complaints);
    EXPECT_EQ(complainedLines(complaints), c.complaints);
    EXPECT_TRUE(c.holds(settings));
}

TEST(Settings, WithoutAFileEverythingIsAsTheGameShips)
{
    std::vector<SettingsComplaint> complaints;
    const Settings settings = mog::readSettings("", complaints);
    EXPECT_TRUE(complaints.empty());
    EXPECT_TRUE(settings.sound);
    EXPECT_FALSE(settings.fullscreen);
    EXPECT_EQ(settings.speed, 100);
    EXPECT_EQ(settings.hearts, 3);
    EXPECT_FALSE(settings.calm);
    EXPECT_EQ(settings.music, 100);
    EXPECT_EQ(settings.effects, 100);
    // In the order of the actions table, as ActionIndex has it. A new action needs an entry at the
    // same place here and in the buttons below.
    const Keys keys[] = {{sf::Keyboard::Left},
                         {sf::Keyboard::Right},
                         {sf::Keyboard::Up},
                         {sf::Keyboard::Down},
                         {sf::Keyboard::Space},
                         {sf::Keyboard::Return},
                         {sf::Keyboard::P},
                         {sf::Keyboard::Escape},
                         {sf::Keyboard::F11},
                         {sf::Keyboard::M}};
    // The inner braces are lists: {0} is one button, number 0, while {} is no button at all. Bite
    // has button 0, car 7, pause 3 and back 6; the other actions start without one.
    const Buttons buttons[] = {{}, {}, {}, {}, {0}, {7}, {3}, {6}, {}, {}};
    for (std::size_t action = 0; action < mog::actionCount; ++action) {
        EXPECT_EQ(settings.keys[action], keys[action]) << actions[action].name;
        EXPECT_EQ(settings.buttons[action], buttons[action]) << actions[action].name;
    }
}

TEST(Settings, ReadsEveryKindOfLineAndRefusesBadOnesByTheirLine)
{
    const ReadingCase cases[] = {
        {"sound = off\nfullscreen = on\ncalm = on\nspeed = 50\nhints = off\nclassic = on\n",
         {},
         [](const Settings& s) {
             // Six different settings in one text, none of which disturbs another.
             return !s.sound && s.fullscreen && s.calm && s.speed == 50 && !s.hints && s.classic;
         }},
        {"# a comment\n\n   \t\nsound=off   # quiet at night\r\n  speed =  70\r\n",
         {},
         [](const Settings& s) {
             // Comments, blank lines, missing or extra spaces around the equals sign and a
             // carriage return before the newline are all accepted without complaint.
             return !s.sound && s.speed == 70;
         }},
        {"sound = loud\nsound = OFF\nfullscreen =\ncalm = On\n",
         {1, 3},
         [](const Settings& s) {
             // Values ignore case, so OFF and On count. The refused first line does not stop the
             // second from setting the sound, and an on-or-off setting may not be left empty.
             return !s.sound && !s.fullscreen && s.calm;
         }},
        // A byte-order mark that some editors put first is no part of the first line.
        {"\xEF\xBB\xBFsound = off\nspeed = 50\n",
         {},
         [](const Settings& s) {
             return !s.sound && s.speed == 50;
         }},
        {"speed = 75\nspeed = 100.0\nspeed = 0\nspeed = -50\nspeed = 200\nspeed = fast\n",
         {1, 2, 3, 4, 5, 6},
         [](const Settings& s) {
             // Speed is matched against a fixed list and not read as a number: 100.0 is refused
             // although it equals 100.
             return s.speed == 100;
         }},
        {"speed = 90\nspeed = 40\n",
         {2},
         [](const Settings& s) {
             return s.speed == 90;
         }},
        {"hearts = 5\nhearts = 4\nhearts = 05\nhearts = 10\nhearts = -3\nhearts = 5 hearts\n",
         {2, 3, 4, 5, 6},
         [](const Settings& s) {
             // Leading zeros are refused here, as 05 shows, though a volume may have them.
             return s.hearts == 5;
         }},
        // A volume is any whole number from 0 to 100 in digits.
        {"music = 0\neffects = 100\n",
         {},
         [](const Settings& s) {
             // Both ends of the range are allowed.
             return s.music == 0 && s.effects == 100;
         }},
        {"music = 30 # quiet\neffects = 070\n",
         {},
         [](const Settings& s) {
             // 070 reads as decimal 70, and a comment may follow the value.
             return s.music == 30 && s.effects == 70;
         }},
        {"music = loud\nmusic = 101\nmusic = -1\nmusic = 50.5\nmusic = 5 0\nmusic =\neffects = +50\n"
         "effects = 1e2\neffects = 99999999999999999999\neffects = 0x10\n",
         {1, 2, 3, 4, 5, 6, 7, 8, 9, 10},
         [](const Settings& s) {
             // Six bad lines for music and four for effects. Signs, fractions, exponents, hex,
             // inner spaces and a number too large for the usual integer types are each refused,
             // so both volumes keep their default of 100.
             return s.music == 100 && s.effects == 100;
         }},
        {"music = 30\nmusic = 300\neffects = 0\neffects = half\n",
         {2, 4},
         [](const Settings& s) {
             return s.music == 30 && s.effects == 0;
         }},
        {"sound off\n= on\ncolour = blue\nkey.jump = Space\npad.left.x = 3\n",
         {1, 2, 3, 4, 5},
         [](const Settings& s) {
             // In turn: no equals sign, no name, an unknown setting, an unknown action, and a pad
             // name with something after the action. The settings checked here stay at their
             // defaults.
             return s.sound && s.keys[Bite] == Keys{sf::Keyboard::Space};
         }},
        {"key.left = A, Left\nkey.right=d\nkey.car = Enter\nkey.bite = Space , Num1\n",
         {},
         [](const Settings& s) {
             // Key names ignore case, spaces around a comma are dropped, and Enter is another name
             // for Return. The keys keep the order in which the line lists them.
             return s.keys[Left] == Keys{sf::Keyboard::A, sf::Keyboard::Left} &&
                 s.keys[Right] == Keys{sf::Keyboard::D} && s.keys[Car] == Keys{sf::Keyboard::Return} &&
                 s.keys[Bite] == Keys{sf::Keyboard::Space, sf::Keyboard::Num1};
         }},
        {"key.left = A, Lft\nkey.up = W,\nkey.down = ,S\nkey.mute =\n",
         {1, 2, 3},
         [](const Settings& s) {
             // One bad name refuses the whole line, so left does not even get A. A comma with
             // nothing on one side counts as a bad name, but a value that is empty altogether is
             // valid and takes the key away from mute.
             return s.keys[Left] == Keys{sf::Keyboard::Left} && s.keys[Up] == Keys{sf::Keyboard::Up} &&
                 s.keys[Down] == Keys{sf::Keyboard::Down} && s.keys[Mute].empty();
         }},
        {"pad.bite = 1, 2\npad.left = 14\npad.pause = 32\npad.back = x\npad.car = -1\n",
         {3, 4, 5},
         [](const Settings& s) {
             // Button numbers run from 0 to 31, so 32 is the first one refused. The refused lines
             // leave pause, back and car on their default buttons.
             return s.buttons[Bite] == Buttons{1, 2} && s.buttons[Left] == Buttons{14} &&
                 s.buttons[Pause] == Buttons{3} && s.buttons[Back] == Buttons{6} && s.buttons[Car] == Buttons{7};
         }},
        {"key.left = A\nkey.left = B\n",
         {},
         [](const Settings& s) {
             // A later valid line replaces the earlier one entirely, without complaint; the keys
             // are not added together.
             return s.keys[Left] == Keys{sf::Keyboard::B};
         }},
        // Without car, back or pause the player could be stranded on a screen.
        {"key.pause =\nkey.car =\nkey.back = \npad.pause =\npad.car =\n",
         {1, 2, 3},
         [](const Settings& s) {
             // The rule holds for the keyboard alone: the pad lines may be empty, and they do
             // clear their buttons.
             return s.keys[Pause] == Keys{sf::Keyboard::P} && s.keys[Car] == Keys{sf::Keyboard::Return} &&
                 s.keys[Back] == Keys{sf::Keyboard::Escape} && s.buttons[Pause].empty() && s.buttons[Car].empty();
         }},
        {"key.pause = Q\nkey.pause =\n",
         {2},
         [](const Settings& s) {
             return s.keys[Pause] == Keys{sf::Keyboard::Q};
         }},
        {std::string("sound = off\n\x01\x02\nspeed = 60"),
         {2},
         [](const Settings& s) {
             // A line of control characters costs only itself, and the last line counts without a
             // newline at its end.
             return !s.sound && s.speed == 60;
         }},
    };
    for (const ReadingCase& c : cases)
        expectReading(c);
}

TEST(Settings, AKeyOrButtonGivenToTwoActionsIsRefusedOnTheLaterLine)
{
    const ReadingCase cases[] = {
        // Swapping two keys gives neither to two actions.
        {"key.bite = Return\nkey.car = Space\n",
         {},
         [](const Settings& s) {
             return s.keys[Bite] == Keys{sf::Keyboard::Return} && s.keys[Car] == Keys{sf::Keyboard::Space};
         }},
        // Against another line: the later line is refused.
        {"key.left = A\nkey.right = A, D\n",
         {2},
         [](const Settings& s) {
             return s.keys[Left] == Keys{sf::Keyboard::A} && s.keys[Right] == Keys{sf::Keyboard::Right};
         }},
        // Against a default: the line is refused, wherever it stands.
        {"# left on the bite key\nkey.left = Space\n",
         {2},
         [](const Settings& s) {
             // No line mentions bite, yet its default Space still counts as taken.
             return s.keys[Left] == Keys{sf::Keyboard::Left} && s.keys[Bite] == Keys{sf::Keyboard::Space};
         }},
        // The refused line's default clashes with an earlier line, which is refused in turn.
        {"key.bite = Return\nkey.car = Return\n",
         {1, 2},
         [](const Settings& s) {
             return s.keys[Bite] == Keys{sf::Keyboard::Space} && s.keys[Car] == Keys{sf::Keyboard::Return};
         }},
        {"pad.bite = 7\n",
         {1},
         [](const Settings& s) {
             // Button 7 is car's default, so pads follow the same rule as keys.
             return s.buttons[Bite] == Buttons{0} && s.buttons[Car] == Buttons{7};
         }},
        {"pad.bite = 7\npad.car = 0\n",
         {},
         [](const Settings& s) {
             // The swap again, now with pad buttons.
             return s.buttons[Bite] == Buttons{7} && s.buttons[Car] == Buttons{0};
         }},
    };
    for (const ReadingCase& c : cases)
        expectReading(c);
}

TEST(Settings, AComplaintSaysWhatWasWrongAndWhatHappensInstead)
{
    std::vector<SettingsComplaint> complaints;
    mog::readSettings("sound = loud\nkey.left = Lft\nkey.right = Space\npad.bite = 40\nspeed = 75\nsond = off\n"
                      "key.pause =\nspeed = 70\nspeed = 75\nkey.up = W\nkey.up = Wp\ncalm = on\ncalm = yes\n"
                      "music = loud\neffects = 40\neffects = 140\nhearts = 4\n",
                      complaints);
    // Stops the test on a wrong count, since the checks below index into the list.
    ASSERT_EQ(complaints.size(), 13u);
    EXPECT_EQ(complaints[0].reason, "sound is on or off, not \"loud\"; it keeps its default, on");
    EXPECT_EQ(complaints[1].reason, "no key is called \"Lft\"; key.left keeps its default, Left");
    // A clash is found only by comparing actions, yet its complaint stands in its line's place
    // among the others.
    EXPECT_EQ(complaints[2].reason, "Space is already key.bite's; key.right keeps its default, Right");
    EXPECT_EQ(complaints[3].reason, "\"40\" is not a button number from 0 to 31; pad.bite keeps its default, button 0");
    EXPECT_EQ(complaints[4].reason,
              "speed is one of 100, 90, 80, 70, 60 and 50, not \"75\"; it keeps its default, 100");
    EXPECT_EQ(complaints[5].reason, "no setting is called \"sond\"; it is left as it is");
    EXPECT_EQ(complaints[6].reason, "pause must keep a key; key.pause keeps its default, P");
    // A refused line names what the game keeps: what an earlier line gave, if one did.
    EXPECT_EQ(complaints[7].reason, "speed is one of 100, 90, 80, 70, 60 and 50, not \"75\"; it keeps 70");
    EXPECT_EQ(complaints[8].reason, "no key is called \"Wp\"; key.up keeps W");
    EXPECT_EQ(complaints[9].reason, "calm is on or off, not \"yes\"; it keeps on");
    EXPECT_EQ(complaints[10].reason, "music is a volume from 0 to 100, not \"loud\"; it keeps its default, 100");
    EXPECT_EQ(complaints[11].reason, "effects is a volume from 0 to 100, not \"140\"; it keeps 40");
    EXPECT_EQ(complaints[12].reason, "hearts is one of 3, 5 and 9, not \"4\"; it keeps its default, 3");
}

// Covers a text without the setting, where a line is added at the end, and one that has it, where
// the value is replaced in place. Comments, the spaces before them, unknown lines, a byte-order
// mark and the line endings survive. A setting that appears twice is changed on both lines, as the
// last valid one would otherwise win, and a commented-out one does not count as present.
TEST(Settings, RewritingChangesOnlyTheLinesOfThatSetting)
{
    struct Case {
        std::string text, name, value, rewritten;
    };
    const Case cases[] = {
        {"", "sound", "off", "# Gutterbite's settings; " + mog::playerGuide() + " lists them all.\nsound = off\n"},
        {"# mine\nsound = on\nvolume = 11\n", "sound", "off", "# mine\nsound = off\nvolume = 11\n"},
        {"fullscreen=off   # for the laptop\nbogus line\n\n",
         "fullscreen",
         "on",
         "fullscreen = on   # for the laptop\nbogus line\n\n"},
        {"sound = on\t# tab\nspeed = 50#none\n", "sound", "off", "sound = off\t# tab\nspeed = 50#none\n"},
        {"sound=on#tight\n", "sound", "off", "sound = off#tight\n"},
        {"\xEF\xBB\xBFsound = on\n", "sound", "off", "\xEF\xBB\xBFsound = off\n"},
        {"\xEF\xBB\xBF# mine\n", "sound", "off", "\xEF\xBB\xBF# mine\nsound = off\n"},
        {"sound = on\r\nspeed = 50\r\n", "sound", "off", "sound = off\r\nspeed = 50\r\n"},
        // Lines the game adds end as the file's first line does.
        {"sound = on\r\nspeed = 50\r\n", "calm", "on", "sound = on\r\nspeed = 50\r\ncalm = on\r\n"},
        {"# mine\r\nspeed = 50", "calm", "on", "# mine\r\nspeed = 50\r\ncalm = on\r\n"},
        {"sound = on\nsound = loud\n", "sound", "off", "sound = off\nsound = off\n"},
        {"speed = 50", "sound", "off", "speed = 50\nsound = off\n"},
        {"# sound = on\nkey.mute = M\n", "sound", "off", "# sound = on\nkey.mute = M\nsound = off\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(mog::rewriteSettings(c.text, c.name, c.value), c.rewritten);
    }
}

// What the options screen writes reads back as the same settings, for every setting.
TEST(Settings, EveryValueWrittenReadsBack)
{
    // Where the first test checks a default, the value here differs from it, so a setting lost on
    // the way would read back as its default and fail.
    Settings changed;
    changed.sound = false;
    changed.fullscreen = true;
    changed.speed = 70;
    changed.hearts = 9;
    changed.calm = true;
    changed.hints = false;
    changed.classic = true;
    changed.music = 40;
    changed.effects = 0;
    changed.keys[Left] = {sf::Keyboard::A, sf::Keyboard::Semicolon};
    changed.keys[Back] = {sf::Keyboard::Escape, sf::Keyboard::BackSpace};
    // Must be written as a line with an empty value: with no line at all, bite would read back
    // with its default button 0.
    changed.buttons[Bite] = {};
    // Deliberately not in rising order, so that sorting the list would show.
    changed.buttons[Left] = {12, 1};
    // These names are listed by hand, so a new setting of this kind must be added here to be
    // covered. Keys and pads follow the actions table by themselves.
    std::vector<std::string> names = {mog::soundSetting,
                                      mog::fullscreenSetting,
                                      mog::speedSetting,
                                      mog::heartsSetting,
                                      mog::calmSetting,
                                      mog::hintsSetting,
                                      mog::classicSetting,
                                      mog::musicSetting,
                                      mog::effectsSetting};
    for (const mog::Action& action : actions) {
        names.push_back(mog::keyPrefix + action.name);
        names.push_back(mog::padPrefix + action.name);
    }
    std::string text;
    // Each call works on the text the last one returned, starting from nothing, so the file grows
    // by one setting at a time.
    for (const std::string& name : names)
        text = mog::rewriteSettings(text, name, mog::settingValue(changed, name));
    EXPECT_EQ(mog::settingValue(changed, "key.left"), "A, Semicolon");
    EXPECT_EQ(mog::settingValue(changed, "pad.bite"), "");

    std::vector<SettingsComplaint> complaints;
    const Settings read = mog::readSettings(text, complaints);
    EXPECT_TRUE(complaints.empty()) << text;
    // Compares the written form of each setting, which covers the order of keys and buttons too.
    for (const std::string& name : names)
        EXPECT_EQ(mog::settingValue(read, name), mog::settingValue(changed, name)) << name;
}

TEST(Settings, ScreensNameTheKeyThePlayerBound)
{
    std::vector<SettingsComplaint> complaints;
    const Settings settings = mog::readSettings("key.pause = Q, P\nkey.car = Enter\nkey.left =\n", complaints);
    // Pause now has both Q and P; the first key of its line is the one shown.
    EXPECT_EQ(mog::boundKeyName(settings, sf::Keyboard::P), "Q");
    // Enter and Return are the same key in SFML, and the name given is Return.
    EXPECT_EQ(mog::boundKeyName(settings, sf::Keyboard::Enter), "Return");
    EXPECT_EQ(mog::boundKeyName(settings, sf::Keyboard::Space), "Space");
    // An action left with no key, and a key no action has, go by their own names.
    EXPECT_EQ(mog::boundKeyName(settings, sf::Keyboard::Left), "Left");
    EXPECT_EQ(mog::boundKeyName(settings, sf::Keyboard::X), "X");
}

TEST(KeyNames, EveryKeyHasOneNameThatReadsBack)
{
    // Starts at 0 because SFML's Unknown key is -1 and has no name to check.
    for (int code = 0; code < sf::Keyboard::KeyCount; ++code) {
        const auto key = static_cast<sf::Keyboard::Key>(code);
        const std::string name = mog::keyName(key);
        ASSERT_FALSE(name.empty()) << code;
        EXPECT_EQ(mog::keyNamed(name), key) << name;
    }
    EXPECT_EQ(mog::keyName(sf::Keyboard::Return), "Return");
    EXPECT_EQ(mog::keyNamed("enter"), sf::Keyboard::Return);
    EXPECT_EQ(mog::keyNamed("pagedown"), sf::Keyboard::PageDown);
    EXPECT_EQ(mog::keyNamed("NUM1"), sf::Keyboard::Num1);
    // Unknown and KeyCount belong to SFML's enum but are not keys, and Num10 and F16 lie just past
    // the last real ones. The space in front of A shows that trimming is left to the caller.
    for (const char* unknown : {"", "Unknown", "KeyCount", "Lft", "Num10", "F16", " A"})
        EXPECT_FALSE(mog::keyNamed(unknown)) << unknown;
}

} // namespace
