#include "IngameFixture.hpp"
#include "TestFont.hpp"
#include "game/StreetRules.hpp"
#include "gfx/Palette.hpp"
#include "gfx/TextContrast.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <algorithm>
#include <cmath>

namespace {

using namespace mog;
using mog::test::IngameTest;

const sf::Vector2f untouched(-999, -999);

// Draws on a black canvas with flat-coloured images, so each layer shows as its colour, in the
// classic look: the game's drawing as it was first made.
class IngameDrawTest : public IngameTest {
protected:
    void SetUp() override
    {
        IngameTest::SetUp();
        // The drawing as the game first drew it; the hints, which the tutorial's tests cover,
        // would add text of their own.
        app.settingsFile.inForce.classic = true;
        app.settingsFile.inForce.hints = false;
        startRunning();
        for (const TextureSlot slot : {backTexture, middleTexture, frontTexture})
            paint(slot, sf::Color::Transparent);
        game->textures[fontTexture] = mog::test::makeTestFont();
    }

    void paint(TextureSlot slot, sf::Color colour)
    {
        const sf::Vector2u size = game->textures[slot].getSize();
        sf::Image image;
        image.create(size.x, size.y, colour);
        ASSERT_TRUE(game->textures[slot].loadFromImage(image));
    }

    sf::Image picture()
    {
        app.canvas.clear(sf::Color::Black);
        game->draw(app.canvas);
        app.canvas.display();
        return app.canvas.getTexture().copyToImage();
    }

    // The game drawn on a black target of its own size, larger than the canvas, so that
    // whatever would be cut off at the canvas's edges shows.
    sf::Image drawnOn(unsigned width, unsigned height)
    {
        sf::RenderTexture target;
        EXPECT_TRUE(target.create(width, height));
        target.clear(sf::Color::Black);
        // The pause, once open, draws the picture in the game's place, as in the loop.
        if (game->pauseMenu.open)
            game->pauseMenu.draw(target);
        else
            game->draw(target);
        target.display();
        return target.getTexture().copyToImage();
    }

    struct Ink {
        int onCanvas = 0;
        int pastTheEdge = 0;
    };

    // White pixels drawn on a target wider than the 167-pixel canvas the game lays out
    // for, with nothing but text left white: whatever lies past x 166 would be cut off.
    Ink textInk()
    {
        for (std::size_t slot = 0; slot < fontTexture; ++slot)
            paint(static_cast<TextureSlot>(slot), sf::Color::Transparent);
        const sf::Image image = drawnOn(260, 92);
        Ink ink;
        for (unsigned y = 0; y < image.getSize().y; ++y)
            for (unsigned x = 0; x < image.getSize().x; ++x)
                if (image.getPixel(x, y) == sf::Color::White)
                    ++(x < 167 ? ink.onCanvas : ink.pastTheEdge);
        return ink;
    }
};

// The test font's glyphs are solid 5 by 7 blocks.
constexpr int glyphInk = 35;

int inkedGlyphs(const std::string& text)
{
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return c != ' ' && c != '\n'; }));
}

TEST_F(IngameDrawTest, TheWalkingMonsterIsDrawnBetweenTheMiddleLayerAndTheCars)
{
    paint(middleTexture, sf::Color::Blue);
    paint(monsterTexture, sf::Color::Red);
    paint(carTexture, sf::Color::Green);
    placeMonster(100, 60);
    game->scrollX = -20;
    game->walkCounter = 15;
    addCar(100, farLane, 0); // mirrored: ends at canvas x 80, over the monster's left half
    const sf::Image image = picture();
    EXPECT_EQ(game->monsterSprite.getTextureRect(), sf::IntRect(15, 0, 15, 15));
    EXPECT_EQ(game->monsterSprite.getPosition(), sf::Vector2f(80, 60));
    EXPECT_EQ(image.getPixel(75, 55), sf::Color::Green);
    EXPECT_EQ(image.getPixel(85, 55), sf::Color::Red);
    EXPECT_EQ(image.getPixel(85, 40), sf::Color::Blue);
}

TEST_F(IngameDrawTest, ABackRowBiteRisesOutOfTheLurkingMonster)
{
    placeMonster(167, 55);
    game->biteTimer = 18;
    game->scrollX = -84;
    for (sf::Sprite* sprite : {&game->monsterSprite, &game->frontLurkSprite, &game->monsterFrontSprite})
        sprite->setPosition(untouched);
    picture();
    EXPECT_EQ(game->backLurkSprite.getPosition(), sf::Vector2f(70, 53));
    EXPECT_EQ(game->monsterBackSprite.getTextureRect(), sf::IntRect(96, 0, 32, 43));
    EXPECT_EQ(game->monsterBackSprite.getPosition(), sf::Vector2f(67, 13));
    for (const sf::Sprite* sprite : {&game->monsterSprite, &game->frontLurkSprite, &game->monsterFrontSprite})
        EXPECT_EQ(sprite->getPosition(), untouched);
}

TEST_F(IngameDrawTest, AFrontRowBiteCoversTheFrontSidewalk)
{
    paint(monsterFrontTexture, sf::Color::Red);
    paint(passerByTexture, sf::Color::Green);
    placeMonster(50, 83);
    game->biteTimer = 30;
    game->scrollX = 0;
    game->monsterBackSprite.setPosition(untouched);
    addPasserBy(72, frontSidewalk, 1); // canvas x 65 to 79, partly behind the figure
    const sf::Image image = picture();
    EXPECT_EQ(game->frontLurkSprite.getPosition(), sf::Vector2f(43, 82));
    EXPECT_EQ(game->monsterFrontSprite.getTextureRect(), sf::IntRect(0, 0, 22, 31));
    EXPECT_EQ(game->monsterFrontSprite.getPosition(), sf::Vector2f(45, 59));
    EXPECT_EQ(game->monsterBackSprite.getPosition(), untouched);
    EXPECT_EQ(image.getPixel(66, 70), sf::Color::Red);
    EXPECT_EQ(image.getPixel(70, 70), sf::Color::Green);
}

TEST_F(IngameDrawTest, BiteFramesRiseAndSink)
{
    placeMonster(167, 55);
    const std::pair<int, int> frameFor[] = {
        {32, 0}, {31, 0}, {28, 0}, {27, 1}, {20, 2}, {19, 3}, {12, 3}, {11, 2}, {4, 1}, {3, 0}, {1, 0}};
    for (const auto& [timer, frame] : frameFor) {
        game->biteTimer = timer;
        picture();
        EXPECT_EQ(game->monsterBackSprite.getTextureRect().left, 32 * frame) << timer;
    }
}

TEST_F(IngameDrawTest, PassersByAndCarsFaceTheWayTheyGo)
{
    game->scrollX = -20;
    StreetActor& walker = addPasserBy(100, frontSidewalk, -1.3, 2);
    walker.walkPhase = 3.7;
    StreetActor& back = addPasserBy(50, backSidewalk, 1.1, 4);
    back.walkPhase = 2.2;
    StreetActor& left = addCar(100, farLane, -2);
    StreetActor& right = addCar(30.5, nearLane, 2);
    picture();
    EXPECT_EQ(walker.sprite.getScale(), sf::Vector2f(-1, 1));
    EXPECT_EQ(walker.sprite.getTextureRect(), sf::IntRect(75, 0, 15, 27));
    EXPECT_EQ(walker.sprite.getPosition(), sf::Vector2f(80, 63));
    EXPECT_EQ(back.sprite.getScale(), sf::Vector2f(1, 1));
    EXPECT_EQ(back.sprite.getTextureRect(), sf::IntRect(120, 0, 15, 27));
    EXPECT_EQ(back.sprite.getPosition(), sf::Vector2f(30, 16));
    EXPECT_EQ(left.sprite.getScale(), sf::Vector2f(-1, 1));
    EXPECT_EQ(left.sprite.getPosition(), sf::Vector2f(80, 43));
    EXPECT_EQ(left.sprite.getGlobalBounds().left + left.sprite.getGlobalBounds().width, 80);
    EXPECT_EQ(right.sprite.getScale(), sf::Vector2f(1, 1));
    EXPECT_EQ(right.sprite.getPosition(), sf::Vector2f(10.5f, 59));
}

TEST_F(IngameDrawTest, TheHealthBarShowsItsRowAndShakesWhileImmune)
{
    struct Case {
        int health;
        int hurtTimer;
        int row;
        float x;
    };
    const Case cases[] = {
        {3, 0, 3, 5},
        {0, -40, 0, 5},
        {-1, 0, 0, 5}, // below zero during the leave: stays empty
        {2, 50, 2, static_cast<float>(5 + 2 * std::cos(1600 * 3.14159265358979323846 / 180))},
        {2, 1, 2, static_cast<float>(5 + 2 * std::cos(32 * 3.14159265358979323846 / 180))},
    };
    for (const Case c : cases) {
        game->health = c.health;
        game->hurtTimer = c.hurtTimer;
        picture();
        EXPECT_EQ(game->lifebarSprite.getTextureRect(), sf::IntRect(0, 8 * c.row, 32, 8)) << c.health;
        EXPECT_FLOAT_EQ(game->lifebarSprite.getPosition().x, c.x) << c.hurtTimer;
        EXPECT_EQ(game->lifebarSprite.getPosition().y, 5);
    }
}

TEST_F(IngameDrawTest, FloatingTextsBreakLinesAndShowOnlyTheirTypedCharacters)
{
    const sf::Color white = sf::Color::White;
    const sf::Color black = sf::Color::Black;
    struct Case {
        int shown;
        sf::Color a, b, c, d;
    };
    for (const Case k : {Case{5, white, white, white, white},
                         Case{2, white, white, black, black},
                         Case{0, black, black, black, black},
                         Case{-3, black, black, black, black}}) {
        game->floatingTexts.clear();
        game->addFloatingText("ab\ncd", 10, 20, 100, false, false);
        game->floatingTexts.back().shownChars = k.shown;
        const sf::Image image = picture();
        EXPECT_EQ(image.getPixel(12, 23), k.a) << k.shown;
        EXPECT_EQ(image.getPixel(18, 23), k.b) << k.shown;
        EXPECT_EQ(image.getPixel(12, 31), k.c) << k.shown;
        EXPECT_EQ(image.getPixel(18, 31), k.d) << k.shown;
        EXPECT_EQ(image.getPixel(15, 23), black) << "a one-pixel gap between glyphs";
        EXPECT_EQ(image.getPixel(24, 23), black) << "the newline draws nothing";
    }
}

TEST_F(IngameDrawTest, EveryLevelsObjectiveStaysWholeOnTheCanvas)
{
    for (std::size_t level = 0; level < levelTable.size(); ++level) {
        game->floatingTexts.clear();
        game->levelIndex = static_cast<std::int32_t>(level);
        game->postObjective();
        FloatingText& objective = game->floatingTexts.back();
        objective.shownChars = static_cast<std::int32_t>(objective.text.size());
        const Ink ink = textInk();
        EXPECT_EQ(ink.pastTheEdge, 0) << "level " << level;
        // Every glyph whole and none over another, with the eaten counter's 0.
        EXPECT_EQ(ink.onCanvas, glyphInk * (inkedGlyphs(objective.text) + 1)) << "level " << level;
    }
}

TEST_F(IngameDrawTest, ARemarkAtTheStreetsEndBreaksToStayOnTheCanvas)
{
    game->scrollX = 167 - street();
    game->addFloatingText("om niom niom...", street() - 48, 60, 50, false, true);
    game->floatingTexts.back().shownChars = 15;
    const Ink ink = textInk();
    EXPECT_EQ(ink.pastTheEdge, 0);
    EXPECT_EQ(ink.onCanvas, glyphInk * (inkedGlyphs("om niom niom...") + 1));
    // "om niom" from canvas x 119, then "niom..." under it.
    const sf::Image image = picture();
    EXPECT_EQ(image.getPixel(119, 60), sf::Color::White);
    EXPECT_EQ(image.getPixel(119, 68), sf::Color::White);
    EXPECT_EQ(image.getPixel(161, 60), sf::Color::Black);
}

TEST_F(IngameDrawTest, WorldAnchoredTextsScrollWithTheStreet)
{
    game->scrollX = -84;
    game->addFloatingText("x", 200, 30, 100, false, true);
    game->addFloatingText("y", 50, 40, 100, false, false);
    game->floatingTexts.front().shownChars = 1;
    game->floatingTexts.back().shownChars = 1;
    const sf::Image image = picture();
    EXPECT_EQ(image.getPixel(116, 30), sf::Color::White);
    EXPECT_EQ(image.getPixel(115, 30), sf::Color::Black);
    EXPECT_EQ(image.getPixel(50, 40), sf::Color::White);
}

TEST_F(IngameDrawTest, TheEatenCounterWearsTheLastMessagesColour)
{
    game->eatenCount = 12;
    game->addFloatingText("ah!", 0, 0, 1, true, true);
    game->addFloatingText("yum!", 0, 0, 50, true, true); // flashing, shows nothing yet
    std::srand(5);
    std::rand();
    const int second = std::rand();
    const int after = std::rand();
    std::srand(5);
    const sf::Image image = picture();
    EXPECT_EQ(std::rand(), after) << "one pick per flashing message, shown or not";
    const sf::Color colour = palette[static_cast<std::size_t>(second % 16)];
    EXPECT_EQ(game->glyphSprite.getColor(), colour);
    EXPECT_EQ(image.getPixel(5, 83), colour);
    EXPECT_EQ(image.getPixel(11, 83), colour);
    EXPECT_EQ(game->glyphSprite.getTextureRect(), sf::IntRect(5 * '2', 0, 5, 7));
    EXPECT_EQ(game->glyphSprite.getPosition(), sf::Vector2f(11, 83));

    game->addFloatingText("Objective:", 5, 5, 300, false, false);
    picture();
    EXPECT_EQ(game->glyphSprite.getColor(), sf::Color::White);
}

TEST_F(IngameDrawTest, CalmFlashingMessagesChangeColourAtMostThreeTimesASecondWithTheSameDraws)
{
    // Two flashing messages, one picture a step for two seconds; the counter shows the colour
    // of the last message.
    auto play = [this](bool calm) {
        game->floatingTexts.clear();
        game->addFloatingText("yum!", 0, 0, 1000, true, true);
        game->addFloatingText("Congratulation!", 20, 40, 1000, true, false);
        app.flashes = FlashColour();
        app.flashes.calm = calm;
        std::srand(3);
        std::vector<sf::Color> colours;
        for (int step = 0; step < 60; ++step) {
            app.flashes.step();
            picture();
            colours.push_back(game->glyphSprite.getColor());
        }
        return std::pair{colours, std::rand()};
    };
    auto changes = [](const std::vector<sf::Color>& colours) {
        std::vector<std::size_t> steps;
        for (std::size_t step = 1; step < colours.size(); ++step)
            if (colours[step] != colours[step - 1])
                steps.push_back(step);
        return steps;
    };
    const auto [flashing, drawAfterFlashing] = play(false);
    const auto [calm, drawAfterCalm] = play(true);
    EXPECT_GT(changes(flashing).size(), 30u);
    const std::vector<std::size_t> calmChanges = changes(calm);
    EXPECT_GE(calmChanges.size(), 1u) << "calm messages still change colour";
    for (std::size_t i = 1; i < calmChanges.size(); ++i)
        EXPECT_GE(calmChanges[i] - calmChanges[i - 1], 10u) << "a change at step " << calmChanges[i];
    EXPECT_EQ(drawAfterCalm, drawAfterFlashing) << "calm or not, the same random draws";
}

TEST_F(IngameDrawTest, WithNoMessageTheCounterKeepsTheOverlaysBlack)
{
    game->enter(); // fading in: no messages yet
    picture();
    EXPECT_EQ(game->glyphSprite.getColor(), sf::Color::Black);
    update(9);
    game->floatingTexts.clear();
    game->eatenCount = 1;
    const sf::Image image = picture();
    EXPECT_EQ(image.getPixel(6, 84), sf::Color::Black) << "drawn in black on black";
    game->glyphSprite.setColor(sf::Color::White);
    EXPECT_EQ(picture().getPixel(6, 84), sf::Color::White);
}

TEST_F(IngameDrawTest, FadeOverlaysComeLastFadeOutFirst)
{
    struct Case {
        int fadeIn;
        bool leaving;
        int levelDone;
        int fadeStep;
        int lastCell;
    };
    const Case cases[] = {
        {9, false, 0, 0, 23},
        {1, false, 0, 0, 31},
        {0, true, 0, 3, 29},
        {4, true, 0, 3, 28}, // both: the fade-in's comes last
        // A completed level's last steps wipe one pattern a step, whatever fadeStep holds.
        {0, false, 200, 9, 31},
        {0, false, 204, 0, 27},
        {0, false, 208, 9, 23},
        {0, true, 204, 2, 30}, // a leave under way keeps its own progress
        {0, false, 199, 9, '0'},
        {0, false, 209, 9, '0'},
        {0, false, 0, 9, '0'},
    };
    for (const Case c : cases) {
        game->fadeIn = c.fadeIn;
        game->leaving = c.leaving;
        game->levelDoneTimer = c.levelDone;
        game->fadeStep = c.fadeStep;
        picture();
        EXPECT_EQ(game->glyphSprite.getTextureRect(), sf::IntRect(5 * c.lastCell, 0, 5, 7))
            << c.fadeIn << " " << c.leaving << " " << c.levelDone;
        if (c.lastCell != '0') {
            EXPECT_EQ(game->glyphSprite.getColor(), sf::Color::Black);
            EXPECT_EQ(game->glyphSprite.getPosition(), sf::Vector2f(165, 91));
        }
    }
}

// The demo's sign stays clear of every demo level's objective, by a pixel at least, keeps
// above the back sidewalk's cries from row 16 and stands two pixels off the canvas edges.
TEST_F(IngameDrawTest, TheDemoSignKeepsClearOfTheObjectiveTheCriesAndTheEdges)
{
    constexpr int cryRow = 16;
    constexpr int margin = 2;
    app.settingsFile.inForce.classic = false;
    for (std::int32_t level = 0; level < 5; ++level) {
        SCOPED_TRACE("demo of level " + std::to_string(level + 1));
        game->enter();
        game->startDemo(level);
        skipFadeIn();
        FloatingText& objective = game->floatingTexts.front();
        objective.shownChars = static_cast<std::int32_t>(objective.text.size());
        const sf::Image withSign = picture();
        game->demo = false;
        const sf::Image withObjective = picture();
        game->floatingTexts.clear();
        const sf::Image bare = picture();
        // The player's own game shows its progress in the same corner, where the classic
        // look shows nothing: that is not the sign.
        app.settingsFile.inForce.classic = true;
        const sf::Image bareClassic = picture();
        app.settingsFile.inForce.classic = false;
        const auto differs = [&](const sf::Image& image, int x, int y) {
            return x >= 0 && y >= 0 && x < 167 && y < 92 &&
                image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) !=
                bare.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y));
        };
        int signPixels = 0;
        for (int y = 0; y < 92; ++y) {
            for (int x = 0; x < 167; ++x) {
                if (withSign.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) ==
                    withObjective.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)))
                    continue;
                if (y < cryRow && differs(bareClassic, x, y))
                    continue;
                ++signPixels;
                EXPECT_TRUE(x >= margin && x < 167 - margin && y >= margin && y < cryRow - 1) << x << "," << y;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx)
                        EXPECT_FALSE(differs(withObjective, x + dx, y + dy)) << "the objective at " << x << "," << y;
                }
            }
        }
        EXPECT_GT(signPixels, 0);
    }
}

// The new look's progress: the level, the count and the wanted kind.
class ProgressDrawTest : public IngameDrawTest {
protected:
    void SetUp() override
    {
        IngameDrawTest::SetUp();
        app.settingsFile.inForce.classic = false;
    }

    // The box round everything drawn when only the passers-by and the font have any colour,
    // on a target wider and taller than the canvas.
    sf::IntRect inkedBox()
    {
        for (std::size_t slot = 0; slot < fontTexture; ++slot)
            paint(static_cast<TextureSlot>(slot), slot == passerByTexture ? sf::Color::Red : sf::Color::Transparent);
        const sf::Image image = drawnOn(260, 140);
        int left = 260, top = 140, right = -1, bottom = -1;
        for (int y = 0; y < 140; ++y) {
            for (int x = 0; x < 260; ++x) {
                if (image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) == sf::Color::Black)
                    continue;
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
        return {left, top, right - left + 1, bottom - top + 1};
    }
};

// The top band, rows 0 to 12, is sky over every hole and every figure of the monster; its
// left half holds the health bar and, while a level starts, the objective's first line, which
// ends at x 64. The count runs from none to the level's target, or to the hundreds on the
// endless level.
TEST_F(ProgressDrawTest, StaysInTheTopRightCornerOnEveryLevel)
{
    for (std::size_t level = 0; level < levelTable.size(); ++level) {
        game->levelIndex = static_cast<std::int32_t>(level);
        const std::int32_t target = levelTable[level].eatTarget;
        for (const std::int32_t eaten : {0, target == endless ? 999 : target}) {
            game->eatenCount = eaten;
            const sf::IntRect box = inkedBox();
            const std::string where = "level " + std::to_string(level + 1) + ", " + std::to_string(eaten) + " eaten";
            EXPECT_LE(box.left + box.width, 167) << where;
            EXPECT_GE(box.top, 0) << where;
            EXPECT_LE(box.top + box.height, 13) << where;
            if (eaten == 0) {
                EXPECT_GE(box.left, 66) << where;
            }
        }
    }
}

bool samePicture(const sf::Image& a, const sf::Image& b)
{
    const sf::Vector2u size = a.getSize();
    return size == b.getSize() &&
        std::equal(a.getPixelsPtr(), a.getPixelsPtr() + 4 * size.x * size.y, b.getPixelsPtr());
}

// A double bite, or a bite during the congratulation, takes the count past the target: the
// progress never reads more than the target, drawn in the game's own font.
TEST_F(ProgressDrawTest, TheCountNeverReadsMoreThanTheTarget)
{
    ASSERT_TRUE(game->textures[fontTexture].loadFromFile(texturePaths[fontTexture]));
    const std::int32_t target = game->level().eatTarget;
    game->eatenCount = target;
    const sf::Image atTarget = picture();
    game->eatenCount = target + 1;
    EXPECT_TRUE(samePicture(picture(), atTarget)) << "past the target";
    game->eatenCount = target - 1;
    EXPECT_FALSE(samePicture(picture(), atTarget)) << "short of the target";
}

// Over a plain sky, nothing of the sky shows between the progress's first mark and its last,
// on any of its rows, edges included: no star can split "Level 1" or part it from the count.
TEST_F(ProgressDrawTest, ItsDarkBackingCoversTheGapsBetweenItsWords)
{
    const sf::Color sky = sf::Color::Blue;
    paint(backTexture, sky);
    const sf::Image image = picture();
    // The glyphs' middle row, right of the objective's half.
    constexpr unsigned glyphRow = 5;
    unsigned first = 167, last = 0;
    for (unsigned x = 66; x < 167; ++x) {
        if (image.getPixel(x, glyphRow) != sky) {
            first = std::min(first, x);
            last = x;
        }
    }
    ASSERT_LT(first, last) << "no progress drawn";
    for (unsigned y = 1; y <= 9; ++y) {
        for (unsigned x = first; x <= last; ++x)
            EXPECT_NE(image.getPixel(x, y), sky) << x << "," << y;
    }
}

// The health bar over the real night sky: an empty heart is dark on it, and a light outline
// round it stands out at 3:1 at least against whatever sky lies behind each of its pixels. A
// full heart keeps the bar's own look.
class HealthBarOnTheSkyTest : public IngameTest {
protected:
    void SetUp() override
    {
        IngameTest::SetUp();
        app.settingsFile.inForce.hints = false;
        startRunning();
    }

    sf::Image pictureIn(bool classic)
    {
        app.settingsFile.inForce.classic = classic;
        app.canvas.clear(sf::Color::Black);
        game->draw(app.canvas);
        app.canvas.display();
        return app.canvas.getTexture().copyToImage();
    }
};

TEST_F(HealthBarOnTheSkyTest, EmptyHeartsHaveALightOutlineThatStandsOutFromTheSky)
{
    constexpr int heartStride = 10;
    constexpr unsigned barWidth = 32, barHeight = 8;
    sf::Image bar;
    ASSERT_TRUE(bar.loadFromFile(texturePaths[lifebarTexture]));
    const auto shows = [&](int x, int y, int row) {
        return x >= 0 && y >= 0 && x < static_cast<int>(barWidth) && y < static_cast<int>(barHeight) &&
            bar.getPixel(static_cast<unsigned>(x), row * barHeight + static_cast<unsigned>(y)).a > 0;
    };
    for (const int health : {2, 0}) {
        game->health = health;
        const sf::Image sky = pictureIn(true);
        const sf::Image drawn = pictureIn(false);
        int outlined = 0;
        // Every pixel round the bar's row, and whose heart it touches.
        for (int y = -1; y <= static_cast<int>(barHeight); ++y) {
            for (int x = -1; x <= static_cast<int>(barWidth); ++x) {
                if (shows(x, y, health))
                    continue;
                bool touchesEmpty = false, touchesFull = false;
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if (shows(x + dx, y + dy, health))
                            ((x + dx) / heartStride < health ? touchesFull : touchesEmpty) = true;
                    }
                }
                const auto at = sf::Vector2u(static_cast<unsigned>(x + 5), static_cast<unsigned>(y + 5));
                const std::string where =
                    std::to_string(x) + "," + std::to_string(y) + " at health " + std::to_string(health);
                if (touchesEmpty) {
                    ++outlined;
                    EXPECT_GE(contrastRatio(drawn.getPixel(at.x, at.y), sky.getPixel(at.x, at.y)), 3.0) << where;
                } else if (touchesFull) {
                    EXPECT_EQ(drawn.getPixel(at.x, at.y), sky.getPixel(at.x, at.y)) << where;
                }
            }
        }
        EXPECT_GT(outlined, 0);
    }
}

// The objective, which the game keeps in the top left corner where the hearts stand, is drawn
// clear of every line of them: no pixel of its text or edges lies on a heart or its outline.
TEST_F(ProgressDrawTest, TheObjectiveStandsClearOfTheHearts)
{
    for (std::size_t slot = 0; slot < fontTexture; ++slot) {
        if (slot != lifebarTexture)
            paint(static_cast<TextureSlot>(slot), sf::Color::Transparent);
    }
    // What differs from the picture with neither: the ink of the hearts, or of the objective.
    const auto inkOf = [&](bool hearts, bool objective) {
        EXPECT_TRUE(game->textures[lifebarTexture].loadFromFile(texturePaths[lifebarTexture]));
        if (!hearts)
            paint(lifebarTexture, sf::Color::Transparent);
        // Every heart full but one, whose outline then shows.
        game->health = game->hearts - (hearts ? 1 : 0);
        game->floatingTexts.clear();
        if (objective) {
            game->postObjective();
            FloatingText& posted = game->floatingTexts.back();
            posted.shownChars = static_cast<std::int32_t>(posted.text.size());
            EXPECT_EQ(posted.y, 5) << "the objective's place in the game stays";
        }
        return picture();
    };
    for (const std::int32_t hearts : {3, 5, 9}) {
        SCOPED_TRACE(std::to_string(hearts) + " hearts");
        game->hearts = hearts;
        const sf::Image neither = inkOf(false, false);
        const sf::Image heartsAlone = inkOf(true, false);
        const sf::Image objectiveAlone = inkOf(false, true);
        int objectiveInk = 0;
        for (unsigned y = 0; y < 92; ++y) {
            for (unsigned x = 0; x < 167; ++x) {
                if (objectiveAlone.getPixel(x, y) == neither.getPixel(x, y))
                    continue;
                ++objectiveInk;
                EXPECT_EQ(heartsAlone.getPixel(x, y), neither.getPixel(x, y)) << "at " << x << "," << y;
            }
        }
        EXPECT_GT(objectiveInk, 0);
    }
}

// While the monster waits in a hole, each passer-by a bite begun now would catch wears a mark
// over its head, and no other: the marks and the bite agree, at the bite zone's edges, on
// either sidewalk, from either row of holes.
TEST_F(ProgressDrawTest, BiteMarksShowExactlyWhoABiteNowCatches)
{
    for (std::size_t slot = 0; slot < fontTexture; ++slot)
        paint(static_cast<TextureSlot>(slot), sf::Color::Transparent);
    struct Case {
        const char* name;
        sf::Vector2i monster;
        double x;
        std::int32_t lane;
        double speed;
        bool caught;
    };
    // Hole 1's bite zone runs from x 87.8 to 98.2, hole 6's from 124.8 to 135.2.
    const sf::Vector2i backHole(93, 55), frontHole(130, 83);
    const Case cases[] = {
        {"over the middle", backHole, 93, backSidewalk, 0.5, true},
        {"stepping into the zone", backHole, 87.5, backSidewalk, 0.5, true},
        {"stepping out of it", backHole, 97.9, backSidewalk, 0.5, false},
        {"walking back into it", backHole, 98.4, backSidewalk, -0.5, true},
        {"beside the hole", backHole, 110, backSidewalk, -0.5, false},
        {"on the other sidewalk", backHole, 93, frontSidewalk, 0.5, false},
        {"over a front hole", frontHole, 130, frontSidewalk, -0.5, true},
        {"behind a front hole", frontHole, 130, backSidewalk, -0.5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        game->passersBy.clear();
        game->eatenCount = 0;
        placeMonster(c.monster.x, c.monster.y);
        ASSERT_TRUE(game->atHole);
        game->scrollX = 0;
        addPasserBy(c.x, c.lane, c.speed);
        // A mark's arrow stands in the few rows over the figure's top, round its middle column.
        const int top = c.lane == backSidewalk ? 16 : 63;
        const auto marked = [&] {
            const sf::Image image = picture();
            int ink = 0;
            for (int y = top - 5; y < top; ++y) {
                for (int x = static_cast<int>(c.x) - 3; x <= static_cast<int>(c.x) + 3; ++x)
                    ink += image.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)) != sf::Color::Black;
            }
            return ink > 0;
        };
        EXPECT_EQ(marked(), c.caught);
        app.settingsFile.inForce.classic = true;
        EXPECT_FALSE(marked()) << "in the classic look";
        app.settingsFile.inForce.classic = false;

        press(sf::Keyboard::Space);
        release(sf::Keyboard::Space);
        EXPECT_FALSE(marked()) << "with a bite under way, no other can start";
        update(biteLength - eatStep);
        EXPECT_EQ(game->eatenCount, c.caught ? 1 : 0);
        update(eatStep);
    }
}

// Keys with long names break their lines, and the sign with its menu still fits the canvas on
// a level that wants one kind and has cars, which has the most lines: the keys give way.
TEST_F(ProgressDrawTest, ThePausedObjectiveFitsTheCanvasWithLongKeyNames)
{
    app.settingsFile.inForce.keys[2] = {sf::Keyboard::Numpad8};
    app.settingsFile.inForce.keys[3] = {sf::Keyboard::Backslash};
    app.settingsFile.inForce.keys[4] = {sf::Keyboard::Semicolon};
    game->levelIndex = 3;
    game->setPaused(true);
    // The paused sign stands over the canvas as the street left it: black, as the target.
    app.canvas.clear(sf::Color::Black);
    const sf::IntRect box = inkedBox();
    EXPECT_GE(box.left, 0);
    EXPECT_LE(box.left + box.width, 167);
    EXPECT_GE(box.top, 0);
    EXPECT_LE(box.top + box.height, 92);
}

} // namespace
