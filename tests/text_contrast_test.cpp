/*
 * Checks the contrast formula at its two extremes, then applies it to rendered pixels. The fixture
 * renders the same scene without and with a message, and the test compares the two images to find
 * the glyph pixels. Both renders share one game and canvas, so each starts by clearing what the
 * last one left.
 */
#include "IngameFixture.hpp"
#include "gfx/BitmapText.hpp"
#include "gfx/Palette.hpp"
#include "gfx/TextContrast.hpp"

#include <SFML/Graphics/Image.hpp>
#include <set>

namespace {

using namespace mog;
using mog::test::drawsAfter;
using mog::test::IngameTest;

TEST(TextContrast, RunsFromTheSameColourToWhiteOnBlack)
{
    EXPECT_DOUBLE_EQ(contrastRatio(sf::Color::White, sf::Color::Black), 21);
    EXPECT_DOUBLE_EQ(contrastRatio(sf::Color::Black, sf::Color::White), 21);
    EXPECT_DOUBLE_EQ(contrastRatio(palette[6], palette[6]), 1);
}

// A flashing message over the real street, drawn once for a seed whose first draw picks each
// palette colour in turn: every glyph pixel's neighbours are glyph pixels of its own colour or
// stand out from it by the readable contrast at least.
class FlashingTextOverTheStreet : public IngameTest {
protected:
    void SetUp() override
    {
        IngameTest::SetUp();
        startRunning();
        game->scrollX = -40;
    }

    // The canvas with the street alone, and with the message over it.
    sf::Image draw(bool withMessage)
    {
        game->floatingTexts.clear();
        if (withMessage) {
            const std::string text = "erk! Congratulation! aah!\nyum! outch! 3/10 Level";
            game->addFloatingText(text, 4, 20, 100, true, false);
            // Counts the whole string as shown already, newline included, so one draw has all the
            // text without stepping the game.
            game->floatingTexts.back().shownChars = static_cast<std::int32_t>(text.size());
        }
        app.canvas.clear();
        game->draw(app.canvas);
        app.canvas.display();
        return app.canvas.getTexture().copyToImage();
    }
};

TEST_F(FlashingTextOverTheStreet, ReadsInEveryPaletteColour)
{
    std::set<int> coloursSeen;
    // Seeds whose first draw repeats a colour are skipped, so the loop ends once each palette
    // index has been drawn.
    for (unsigned seed = 1; coloursSeen.size() < palette.size(); ++seed) {
        const int colour = drawsAfter(seed, 1).front() % static_cast<int>(palette.size());
        if (!coloursSeen.insert(colour).second)
            continue;
        const sf::Image street = draw(false);
        // Seeding must follow the street's draw: any rand() call made there would use up the first
        // draw, which colour was computed from.
        std::srand(seed);
        const sf::Image text = draw(true);
        int glyphPixels = 0;
        int faint = 0;
        // The outermost pixels are left out so that the 3 by 3 neighbourhood stays inside the
        // image.
        for (unsigned y = 1; y + 1 < text.getSize().y; ++y) {
            for (unsigned x = 1; x + 1 < text.getSize().x; ++x) {
                const sf::Color glyph = text.getPixel(x, y);
                if (glyph == street.getPixel(x, y) || glyph == textEdgeColour)
                    continue;
                ++glyphPixels;
                for (unsigned ny = y - 1; ny <= y + 1; ++ny) {
                    for (unsigned nx = x - 1; nx <= x + 1; ++nx) {
                        const sf::Color next = text.getPixel(nx, ny);
                        // The count goes up for each faint pair, but only the first three per
                        // colour are reported in detail.
                        if (next != glyph && contrastRatio(glyph, next) < readableContrast && faint++ < 3)
                            ADD_FAILURE()
                                << "palette colour " << colour << ": glyph pixel (" << x << ", " << y << ") beside ("
                                << nx << ", " << ny << ") at contrast " << contrastRatio(glyph, next);
                    }
                }
            }
        }
        // Without this, a message that drew nothing would pass with no faint pairs.
        EXPECT_GT(glyphPixels, 200) << "palette colour " << colour << " drew no text";
        EXPECT_EQ(faint, 0) << "palette colour " << colour;
    }
}

} // namespace
