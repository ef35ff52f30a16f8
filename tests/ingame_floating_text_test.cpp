/*
 * Checks the life of floating messages: adding one, ageing it, dropping spent ones and posting a
 * level's objective. A new message shows no characters; each ageing pass lowers its lifetime by 1
 * and moves shownChars up while the text types out or down while it is erased. The ageing tests
 * call that pass directly, while the objective test runs whole updates, because there the order of
 * ageing and posting within a step matters.
 */
#include "IngameFixture.hpp"

namespace {

using namespace mog;
using mog::test::IngameTest;

TEST_F(IngameTest, AddFloatingTextAppendsAnUnshownCopy)
{
    game->addFloatingText("erk!", 3, 4, 50, true, true);
    game->addFloatingText("ah!", -5, 16, 80, false, false);
    ASSERT_EQ(game->floatingTexts.size(), 2u);
    const FloatingText& first = game->floatingTexts.front();
    EXPECT_EQ(first.text, "erk!");
    EXPECT_EQ(first.x, 3);
    EXPECT_EQ(first.y, 4);
    EXPECT_EQ(first.lifetime, 50);
    EXPECT_TRUE(first.flashing);
    EXPECT_TRUE(first.worldAnchored);
    EXPECT_EQ(first.shownChars, 0);
    EXPECT_EQ(game->floatingTexts.back().text, "ah!");
}

// shownChars after each ageing pass: types out, stands, is erased, then goes negative.
TEST_F(IngameTest, YumTypesOutStandsAndIsErased)
{
    game->addFloatingText("yum!", 0, 0, 50, true, true);
    game->addFloatingText("yum!", 9, 9, 50, true, true);
    for (int pass = 1; pass <= 52; ++pass) {
        game->ageFloatingTexts();
        // With 4 characters and a lifetime of 50, pass 46 leaves a lifetime of 4, just enough to
        // erase the text. Pass 47 leaves 3 and shows 3, pass 50 shows 0 and pass 51 shows -1.
        const int expected = pass <= 4 ? pass : pass <= 46 ? 4 : 50 - pass;
        EXPECT_EQ(game->floatingTexts.front().shownChars, expected) << "pass " << pass;
        EXPECT_EQ(game->floatingTexts.back().shownChars, expected) << "twins stay in step";
        EXPECT_EQ(game->floatingTexts.front().lifetime, 50 - pass);
    }
    EXPECT_EQ(game->floatingTexts.size(), 2u) << "spent messages stay listed";
}

TEST_F(IngameTest, EndlessPlayDoesNotPileUpSpentMessages)
{
    // A long endless level: a remark every few steps, each soon spent.
    for (int step = 0; step < 5000; ++step) {
        if (step % 5 == 0)
            game->addFloatingText(step % 10 == 0 ? "yum!" : "aah!", step, 16, 50, true, true);
        game->ageFloatingTexts();
    }
    EXPECT_LE(game->floatingTexts.size(), 64u);
    // Messages come at steps 0, 5 and so on up to 4995 and are aged in their own step too, so one
    // from step s ends with lifetime s - 4950. Those from 4950 to 4995 are at 0 or more, which
    // makes 10.
    int live = 0;
    for (const FloatingText& message : game->floatingTexts)
        live += message.lifetime >= 0;
    EXPECT_EQ(live, 10) << "every message still showing is kept";

    // The newest message stays even when spent: the eaten counter takes its colour.
    game->floatingTexts.clear();
    // Lifetime 1 falls to 0 in the first pass and to -1 in the second, so all 70 are spent. The 64
    // kept must still include the last, whose x is 69.
    for (int i = 0; i < 70; ++i)
        game->addFloatingText("x", i, 0, 1, true, true);
    game->ageFloatingTexts();
    game->ageFloatingTexts();
    EXPECT_EQ(game->floatingTexts.size(), 64u);
    EXPECT_EQ(game->floatingTexts.back().x, 69);
}

TEST_F(IngameTest, ATextLongerThanItsLifetimeAllowsNeverShows)
{
    struct Case {
        int lifetime;
        std::vector<int> shown;
    };
    // Erasing begins once the lifetime left is below the 4 characters. From 6, two passes leave 5
    // and 4 and type 2 characters, then the count falls. From 4, the first pass already leaves 3,
    // so the count drops from 0 to -1 at once.
    const Case cases[] = {
        {3, {-1, -2, -3}},
        {4, {-1, -2}},
        {6, {1, 2, 1, 0, -1}},
    };
    for (const Case& c : cases) {
        game->floatingTexts.clear();
        game->addFloatingText("abcd", 0, 0, c.lifetime, false, false);
        for (std::size_t pass = 0; pass < c.shown.size(); ++pass) {
            game->ageFloatingTexts();
            EXPECT_EQ(game->floatingTexts.front().shownChars, c.shown[pass])
                << "lifetime " << c.lifetime << ", pass " << pass + 1;
        }
    }
}

TEST_F(IngameTest, TheObjectiveIsPostedInTheStepThatEndsTheFadeIn)
{
    update(8);
    EXPECT_TRUE(game->floatingTexts.empty());
    update();
    ASSERT_EQ(game->floatingTexts.size(), 1u);
    const FloatingText& objective = game->floatingTexts.front();
    EXPECT_EQ(objective.text, "Objective:\nPeople to eat:10\nUse arrow key and space\n");
    EXPECT_EQ(objective.x, 5);
    EXPECT_EQ(objective.y, 5);
    EXPECT_EQ(objective.lifetime, 300);
    EXPECT_FALSE(objective.flashing);
    EXPECT_FALSE(objective.worldAnchored);
    EXPECT_EQ(objective.shownChars, 0) << "first aged in the next step";
    update();
    EXPECT_EQ(objective.shownChars, 1);
}

TEST_F(IngameTest, EachLevelStatesItsOwnObjective)
{
    const std::string head = "Objective:\n";
    const std::string tail = "Use arrow key and space\n";
    const std::pair<int, std::string> cases[] = {
        {1, "People to eat:10\n"},
        {2, "People to eat:5\nOnly eat green shirt guys\n"},
        {3, "People to eat:5\nOnly eat hot pink girl\n"},
        {4, "People to eat:20\n"},
        {5, "People to eat:5\nOnly eat sexy black wear dude\n"},
        {6, "People to eat:5\nOnly eat strange guy with no face\n"},
        {8, "People to eat:10\nOnly eat teal shirt women\n"},
        {10, "Endless mode !\nOnly eat strange guy with no face\n"},
    };
    for (const auto& [level, middle] : cases) {
        game->floatingTexts.clear();
        game->levelIndex = level;
        game->postObjective();
        EXPECT_EQ(game->floatingTexts.back().text, head + middle + tail) << level;
    }
}

} // namespace
