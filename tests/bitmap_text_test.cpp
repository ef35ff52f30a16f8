/*
 * Checks, pixel by pixel, how plain text, edged text and the fade overlay are drawn from a bitmap
 * font onto a 167 by 92 canvas. The fixture holds the font, a sprite and the canvas; a typical
 * test sets the sprite's scale or colour, calls a drawing function and reads the canvas back
 * through picture(). Drawing also changes the sprite, so several tests check the colour, position
 * or rectangle left on it. Random draws are checked by seeding rand() and comparing the number
 * that comes next. Whole strings are compared with a plain reference that draws one sprite per
 * glyph.
 */
#include "TestFont.hpp"
#include "gfx/BitmapText.hpp"
#include "gfx/Palette.hpp"

#include <SFML/Graphics/RenderTexture.hpp>
#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class BitmapTextTest : public ::testing::Test {
protected:
    sf::Texture font = mog::test::makeTestFont();
    // The sprite keeps a pointer to the texture, not a copy, so the font is declared before it and
    // must stay alive while the sprite is drawn.
    sf::Sprite fontSprite{font};
    sf::RenderTexture canvas;

    void SetUp() override
    {
        // A fatal failure here also skips the test body, so no test draws on a canvas that could
        // not be created.
        ASSERT_TRUE(canvas.create(167, 92));
        canvas.clear(sf::Color(40, 40, 40));
    }

    sf::Image picture()
    {
        // display() completes the drawing and updates the texture; without it the texture could
        // lack the latest draws. The image returned is a copy, so later clears and draws leave it
        // alone.
        canvas.display();
        return canvas.getTexture().copyToImage();
    }
};

TEST_F(BitmapTextTest, GlyphsAdvanceBySixAtScaleOneAndTwelveAtScaleTwo)
{
    // A glyph is 5 pixels wide before scaling and the next starts 1.2 widths further on. From x 5
    // at scale 1 the first covers 5 to 9 and the second starts at 5 + 6 = 11; at scale 2 the first
    // covers 5 to 14 and the second starts at 5 + 12 = 17.
    struct Case {
        float scale;
        unsigned secondLeft;
        unsigned glyphSize;
    };
    for (const Case c : {Case{1.f, 11, 5}, Case{2.f, 17, 10}}) {
        SCOPED_TRACE(c.scale);
        canvas.clear(sf::Color(40, 40, 40));
        fontSprite.setScale(c.scale, c.scale);
        mog::drawText(canvas, fontSprite, "ab", 5, 3, mog::whiteColour);
        const sf::Image image = picture();
        EXPECT_EQ(image.getPixel(5, 3), sf::Color::White);
        EXPECT_EQ(image.getPixel(5 + c.glyphSize, 3), sf::Color(40, 40, 40)) << "gap before the second glyph";
        EXPECT_EQ(image.getPixel(c.secondLeft, 3), sf::Color::White);
        EXPECT_EQ(image.getPixel(c.secondLeft - 1, 3), sf::Color(40, 40, 40));
        EXPECT_EQ(image.getPixel(c.secondLeft + c.glyphSize, 3), sf::Color(40, 40, 40)) << "only two glyphs";
    }
}

TEST_F(BitmapTextTest, ColourModesPickTheirColoursAndRandomDraws)
{
    std::srand(1);
    const sf::Color expectedFirst = mog::randomPaletteColour();
    std::rand(); // second glyph
    // The comma operators make the nine calls in order and keep the last result. After one draw
    // for the first colour and one for the second glyph, this is the eleventh number from the
    // seed, which must come next once ten glyphs have taken one each.
    const int afterTen = (std::rand(),
                          std::rand(),
                          std::rand(),
                          std::rand(),
                          std::rand(),
                          std::rand(),
                          std::rand(),
                          std::rand(),
                          std::rand());

    std::srand(1);
    mog::drawText(canvas, fontSprite, "abcdefghij", 0, 0, mog::rainbowColours);
    EXPECT_EQ(std::rand(), afterTen) << "one draw per glyph in rainbow mode";
    EXPECT_EQ(picture().getPixel(0, 0), expectedFirst);

    struct Case {
        std::int32_t mode;
        sf::Color expected;
    };
    for (const Case c : {Case{mog::whiteColour, sf::Color::White}, Case{mog::blackColour, sf::Color::Black}}) {
        std::srand(7);
        // The first number after the seed is noted and the seed set again, so meeting the same
        // number after the text shows that drawing took none.
        const int next = std::rand();
        std::srand(7);
        mog::drawText(canvas, fontSprite, "xyz", 20, 20, c.mode);
        EXPECT_EQ(std::rand(), next) << "mode " << c.mode << " draws no random number";
        EXPECT_EQ(fontSprite.getColor(), c.expected);
        EXPECT_EQ(picture().getPixel(20, 20), c.expected);
    }
}

TEST_F(BitmapTextTest, EdgedTextHasAOnePixelEdgeAllRoundAndKeepsItsColour)
{
    const sf::Color gold(220, 215, 27);
    fontSprite.setColor(gold);
    std::srand(7);
    const int next = std::rand();
    std::srand(7);
    mog::drawEdgedText(canvas, fontSprite, "a", 20, 20);
    EXPECT_EQ(std::rand(), next) << "an edge draws no random number";
    EXPECT_EQ(fontSprite.getColor(), gold);
    // The glyph covers columns 20 to 24 and rows 20 to 26. Its edge therefore reaches columns 19
    // and 25 and rows 19 and 27, and the points checked as outside lie one pixel beyond that.
    const sf::Image image = picture();
    for (const sf::Vector2u glyph : {sf::Vector2u(20, 20), sf::Vector2u(24, 26)})
        EXPECT_EQ(image.getPixel(glyph.x, glyph.y), gold);
    for (const sf::Vector2u edge : {sf::Vector2u(19, 19), sf::Vector2u(25, 20), sf::Vector2u(22, 27)})
        EXPECT_EQ(image.getPixel(edge.x, edge.y), mog::textEdgeColour) << edge.x << "," << edge.y;
    for (const sf::Vector2u outside : {sf::Vector2u(18, 20), sf::Vector2u(26, 20), sf::Vector2u(22, 28)})
        EXPECT_EQ(image.getPixel(outside.x, outside.y), sf::Color(40, 40, 40)) << outside.x << "," << outside.y;
}

// The text as the game first drew it, a sprite per glyph and per edge offset: a string drawn
// in one go must give the same pixels, the same random draws and leave the sprite the same.
void drawGlyphByGlyph(sf::RenderTarget& target, sf::Sprite& sprite, const std::string& text, int x, int y,
                      std::int32_t colourMode)
{
    for (const char byte : text) {
        // The byte's value picks the cell: 'a' is 97, so its cell starts at 97 * 5 = 485. The cast
        // gives the same sign on every platform, whether plain char is signed or not; bytes from
        // 128 up become negative offsets.
        sprite.setTextureRect({mog::glyphWidth * static_cast<signed char>(byte), 0, mog::glyphWidth, mog::glyphHeight});
        sprite.setPosition(static_cast<float>(x), static_cast<float>(y));
        if (colourMode == mog::rainbowColours)
            sprite.setColor(mog::randomPaletteColour());
        else if (colourMode == mog::whiteColour)
            sprite.setColor(sf::Color::White);
        else if (colourMode == mog::blackColour)
            sprite.setColor(sf::Color::Black);
        target.draw(sprite);
        // The global bounds include the sprite's scale and follow the rectangle set above, so this
        // has to come after it. The sum is cut to a whole pixel before the next glyph is placed.
        x = static_cast<int>(x + 1.2 * sprite.getGlobalBounds().width);
    }
}

void drawEdgedGlyphByGlyph(sf::RenderTarget& target, sf::Sprite& sprite, const std::string& text, int x, int y,
                           sf::Color edgeColour)
{
    const sf::Color glyphColour = sprite.getColor();
    sprite.setColor(edgeColour);
    // Each of the eight passes draws the whole string, and the glyphs follow last, so a
    // neighbour's edge cannot cover them. With a translucent edge colour the overlapping passes
    // build up, so their number shows in the pixels.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (dx != 0 || dy != 0)
                drawGlyphByGlyph(target, sprite, text, x + dx, y + dy, mog::keepColour);
        }
    }
    // The colour has to be restored before the last pass, which draws in whatever colour the
    // sprite has. It also hands the sprite back in the caller's colour.
    sprite.setColor(glyphColour);
    drawGlyphByGlyph(target, sprite, text, x, y, mog::keepColour);
}

TEST_F(BitmapTextTest, AStringDrawnInOneGoMatchesItDrawnGlyphByGlyph)
{
    // The game's font with its edges added: opaque edges at scale 1 take them, the others
    // go glyph by glyph.
    sf::Texture gameFont;
    ASSERT_TRUE(gameFont.loadFromFile(std::string(GUTTERBITE_SOURCE_DIR) + "/res/font.png"));
    mog::addEdgedGlyphs(gameFont);
    // A texture taller than the plain glyphs shows that something was added to it; otherwise the
    // comparison could pass without trying the edged glyphs.
    ASSERT_GT(gameFont.getSize().y, static_cast<unsigned>(mog::glyphHeight));
    const sf::Color halfDark(0, 0, 0, 128);
    const sf::Color fadingGold(220, 215, 27, 100);
    const sf::Color gold(220, 215, 27);
    // A plain case uses colourMode and ignores edgeColour; an edged case does the reverse.
    struct Case {
        const char* text;
        int x;
        int y;
        float scale;
        std::int32_t colourMode;
        sf::Color spriteColour;
        bool edged;
        sf::Color edgeColour;
    };
    // Some cases sit on the canvas border. "a b" from 150 ends exactly on the last column, 150 + 2
    // * 6 + 4 = 166, and on the last row, 85 + 6 = 91. "Start" begins left of the canvas, and
    // "Level 1 0/10" has just one column of its first glyph inside.
    const Case cases[] = {
        {"Objective:", 3, 2, 1, mog::whiteColour, gold, false, {}},
        {"Gutter bite!", 2, 10, 1, mog::rainbowColours, gold, false, {}},
        {"Start", -4, 30, 2, mog::blackColour, gold, false, {}},
        {"a b", 150, 85, 1, mog::keepColour, fadingGold, false, {}},
        {"People to eat:10", 1, 50, 1, mog::keepColour, gold, true, mog::textEdgeColour},
        {"Up: hide", 0, 0, 1, mog::keepColour, sf::Color::White, true, halfDark},
        {"Hi", 100, 60, 2, mog::keepColour, fadingGold, true, halfDark},
        {"", 20, 20, 1, mog::keepColour, gold, true, mog::textEdgeColour},
        {"Level 1 0/10", 166, 3, 1, mog::keepColour, sf::Color::White, true, mog::textEdgeColour},
        {"~#@WM", 40, -1, 1, mog::keepColour, fadingGold, true, sf::Color(90, 20, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\" at scale " + std::to_string(c.scale));
        // Way 0 is the reference and way 1 the function being tested. Each gets a new sprite, so
        // nothing the first leaves behind can hide a difference in the second.
        sf::Sprite sprites[2] = {sf::Sprite(gameFont), sf::Sprite(gameFont)};
        sf::Image pictures[2];
        int nextDraw[2] = {};
        for (int way = 0; way < 2; ++way) {
            sf::Sprite& sprite = sprites[way];
            sprite.setScale(c.scale, c.scale);
            sprite.setColor(c.spriteColour);
            canvas.clear(sf::Color(40, 90, 140));
            std::srand(3);
            if (way == 0 && c.edged)
                drawEdgedGlyphByGlyph(canvas, sprite, c.text, c.x, c.y, c.edgeColour);
            else if (way == 0)
                drawGlyphByGlyph(canvas, sprite, c.text, c.x, c.y, c.colourMode);
            else if (c.edged)
                mog::drawEdgedText(canvas, sprite, c.text, c.x, c.y, c.edgeColour);
            else
                mog::drawText(canvas, sprite, c.text, c.x, c.y, c.colourMode);
            nextDraw[way] = std::rand();
            pictures[way] = picture();
        }
        EXPECT_EQ(nextDraw[1], nextDraw[0]) << "the random draws differ";
        EXPECT_EQ(sprites[1].getColor(), sprites[0].getColor());
        EXPECT_EQ(sprites[1].getPosition(), sprites[0].getPosition());
        EXPECT_EQ(sprites[1].getTextureRect(), sprites[0].getTextureRect());
        // The differences are summed so that a mismatch gives one failure with a count, not up to
        // 167 * 92 = 15364 failures.
        std::size_t differing = 0;
        for (unsigned y = 0; y < canvas.getSize().y; ++y) {
            for (unsigned x = 0; x < canvas.getSize().x; ++x)
                differing += pictures[1].getPixel(x, y) != pictures[0].getPixel(x, y);
        }
        EXPECT_EQ(differing, 0u) << "pixels differ";
    }
}

TEST_F(BitmapTextTest, EmptyTextDrawsNothing)
{
    // This is away from where the text would go, so a sprite moved by the call would be noticed.
    fontSprite.setPosition(50, 50);
    mog::drawText(canvas, fontSprite, "", 5, 5, mog::whiteColour);
    EXPECT_EQ(fontSprite.getPosition(), sf::Vector2f(50, 50));
    EXPECT_EQ(picture().getPixel(5, 5), sf::Color(40, 40, 40));
}

TEST_F(BitmapTextTest, TextWidthCountsOneAdvancePerCharacter)
{
    struct Case {
        float scale;
        const char* text;
        int width;
    };
    // The gap after the last character counts too: "yum!" is 4 * 6 = 24 wide, although its last
    // glyph ends on column 22. At scale 2, "Start" is 5 * 12 = 60.
    const Case cases[] = {
        {1.f, "Congratulation!", 90},
        {1.f, "", 0},
        {1.f, "yum!", 24},
        {2.f, "Start", 60},
    };
    for (const Case c : cases) {
        fontSprite.setScale(c.scale, c.scale);
        EXPECT_EQ(mog::textWidth(fontSprite, c.text), c.width) << c.text << " at scale " << c.scale;
    }
}

// "ab cd" drawn from 0 at scale 1 puts its last glyph on 24 to 28: it fits up to 29.
TEST_F(BitmapTextTest, LinesThatRunPastTheEdgeBreakAtTheirLastSpaceThatFits)
{
    struct Case {
        float scale;
        const char* text;
        int x;
        int right;
        const char* lines;
    };
    // The right limit is the first column outside. At scale 1, n characters from x fit while x + 6
    // * n - 1 is at most that limit. From 5 to 167 that allows 27, and "Only eat strange guy with
    // no" has 28, so the space before "no" becomes the line break.
    const Case cases[] = {
        {1.f, "ab cd", 0, 29, "ab cd"},
        {1.f, "ab cd", 0, 28, "ab\ncd"},
        {1.f, "ab cd", 1, 29, "ab\ncd"},
        {1.f, "ab cd", -6, 23, "ab cd"},
        {2.f, "ab cd", 0, 57, "ab\ncd"},
        {1.f, "Only eat strange guy with no face\n", 5, 167, "Only eat strange guy with\nno face\n"},
        {1.f, "Only eat sexy black wear dude\n", 5, 167, "Only eat sexy black wear\ndude\n"},
        // The rest is broken again; a line that already fits is left alone.
        {1.f, "one two three\nfour five six", 0, 29, "one\ntwo\nthree\nfour\nfive\nsix"},
        {1.f, "one two\nxy\n", 0, 29, "one\ntwo\nxy\n"},
        // Nowhere to break: a word too long, a leading space, a line starting past the edge.
        {1.f, "abcdefgh ij", 0, 29, "abcdefgh ij"},
        {1.f, " abcdefgh", 0, 29, " abcdefgh"},
        {1.f, "ab cd", 30, 29, "ab cd"},
        {1.f, "", 0, 29, ""},
    };
    for (const Case c : cases) {
        fontSprite.setScale(c.scale, c.scale);
        EXPECT_EQ(mog::breakLines(fontSprite, c.text, c.x, c.right), c.lines)
            << c.text << " from " << c.x << " to " << c.right << " at scale " << c.scale;
    }
}

TEST_F(BitmapTextTest, FadeOverlayTilesTheWholeCanvasWithOneCell)
{
    mog::drawFadeOverlay(canvas, fontSprite, 9);
    const sf::Image solid = picture();
    for (unsigned y = 0; y < 92; ++y)
        for (unsigned x = 0; x < 167; ++x)
            ASSERT_EQ(solid.getPixel(x, y), sf::Color::Black) << x << "," << y;
    // Level 9 shows cell 23 and level 1, below, cell 31, so a higher level means a lower cell. The
    // last cell starts at 33 * 5 = 165 and 13 * 7 = 91, which makes 34 columns by 14 rows.
    EXPECT_EQ(fontSprite.getTextureRect(), sf::IntRect(5 * 23, 0, 5, 7));
    EXPECT_EQ(fontSprite.getPosition(), sf::Vector2f(165, 91)) << "the last cell reaches past the edge";

    canvas.clear(sf::Color(40, 40, 40));
    mog::drawFadeOverlay(canvas, fontSprite, 1);
    const sf::Image light = picture();
    // Cell 31 covers the first four pixels of every 5 by 7 cell.
    for (unsigned x : {0u, 3u, 5u, 8u, 160u})
        EXPECT_EQ(light.getPixel(x, 7), sf::Color::Black) << x;
    // These columns are each 4 past a multiple of 5, the one column of a cell that stays clear on
    // its top row.
    for (unsigned x : {4u, 9u, 164u})
        EXPECT_EQ(light.getPixel(x, 7), sf::Color(40, 40, 40)) << x;
    EXPECT_EQ(light.getPixel(0, 8), sf::Color(40, 40, 40));

    canvas.clear(sf::Color(40, 40, 40));
    mog::drawFadeOverlay(canvas, fontSprite, 0);
    EXPECT_EQ(picture().getPixel(0, 0), sf::Color(40, 40, 40)) << "level 0 is the blank cell";
}

TEST_F(BitmapTextTest, TextAfterAFadeKeepsTheOverlaysBlack)
{
    mog::drawFadeOverlay(canvas, fontSprite, 0);
    // The clear wipes the picture but not the sprite, which still carries the overlay's colour
    // into the text.
    canvas.clear(sf::Color(40, 40, 40));
    mog::drawText(canvas, fontSprite, "A", 30, 30, 2);
    EXPECT_EQ(picture().getPixel(30, 30), sf::Color::Black);
}

TEST_F(BitmapTextTest, DoubledSpriteOverlayCellsOverlapOnTheSmallGrid)
{
    fontSprite.setScale(2, 2);
    mog::drawFadeOverlay(canvas, fontSprite, 1);
    // Cell 31 covers the top row of each cell: doubled, rows 0-1 from the cell at y 0 and
    // rows 7-8 from the one at y 7, still placed every 7 rows.
    const sf::Image image = picture();
    // Column 9 is a gap at scale 1, but the doubled cell placed at 5 covers columns 5 to 12.
    for (unsigned y : {0u, 1u, 7u, 8u})
        EXPECT_EQ(image.getPixel(9, y), sf::Color::Black) << y;
    for (unsigned y : {2u, 6u, 9u})
        EXPECT_EQ(image.getPixel(9, y), sf::Color(40, 40, 40)) << y;
}

} // namespace
