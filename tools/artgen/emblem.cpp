// The splash picture. It rises slowly over a black screen: first the studio's
// emblem (a manhole cover with something looking out), then, where the picture
// comes to rest, the game's title above the monster's open jaws.
#include "art.hpp"
#include "grid.hpp"
#include "palette.hpp"

#include <string>

namespace mog::art {

namespace {

constexpr int width = 161; // odd, so that it stands on whole pixels of the 167-pixel canvas
constexpr int height = 200;

void fillDisc(sf::Image& img, int cx, int cy, int r, char key)
{
    for (int y = -r; y <= r; ++y)
        for (int x = -r; x <= r; ++x)
            if (x * x + y * y <= r * r)
                plot(img, cx + x, cy + y, colourOf(key));
}

// A round cast-iron cover: rim, raised ring and slots; two eyes shine
// through the middle slot.
void drawManhole(sf::Image& img, int cx, int cy)
{
    fillDisc(img, cx, cy, 40, '8');
    fillDisc(img, cx, cy, 37, '7');
    fillDisc(img, cx, cy, 30, '8');
    fillDisc(img, cx, cy, 28, '7');
    for (int row = -3; row <= 3; ++row) {
        const int y = cy + row * 7;
        const int half = row == 0 ? 22 : 20 - 2 * row * row;
        fillRect(img, cx - half, y - 1, 2 * half + 1, 3, colourOf('k'));
        fillRect(img, cx - half, y + 1, 2 * half + 1, 1, colourOf('d'));
    }
    const Grid eye = {".yY.", "yYkY", ".yy."};
    drawGrid(img, eye, cx - 12, cy - 1);
    drawGrid(img, eye, cx + 8, cy - 1);
}

// Writes text with the game's own font, each pixel blown up to a square of
// the given size; rows are shaded top to bottom with the given keys.
void drawBigText(sf::Image& img, const sf::Image& font, const std::string& text, int x, int y, int scale,
                 const std::string& shades)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        const int code = static_cast<unsigned char>(text[i]);
        for (int gy = 0; gy < 7; ++gy)
            for (int gx = 0; gx < 5; ++gx) {
                if (font.getPixel(static_cast<unsigned>(code * 5 + gx), static_cast<unsigned>(gy)).a == 0)
                    continue;
                const char key = shades[static_cast<std::size_t>(gy) * shades.size() / 7];
                fillRect(img, x + (static_cast<int>(i) * 6 + gx) * scale, y + gy * scale, scale, scale, colourOf(key));
            }
    }
}

int bigTextWidth(const std::string& text, int scale)
{
    return (static_cast<int>(text.size()) * 6 - 1) * scale;
}

// A title word with a dark drop shadow and green slime dripping off it.
void drawTitleWord(sf::Image& img, const sf::Image& font, const std::string& word, int y, Dice& dice)
{
    const int scale = 3;
    const int x = (width - bigTextWidth(word, scale)) / 2;
    drawBigText(img, font, word, x + 2, y + 2, scale, "u");
    drawBigText(img, font, word, x, y, scale, "GGgggff");
    const int bottom = y + 7 * scale;
    for (int i = 0; i < 6; ++i) {
        const int dx = x + dice.roll(bigTextWidth(word, scale));
        // Only drip from ink that reaches the bottom row of the letters.
        if (img.getPixel(static_cast<unsigned>(dx), static_cast<unsigned>(bottom - 1)) != colourOf('f'))
            continue;
        const int length = 2 + dice.roll(5);
        fillRect(img, dx, bottom, 1, length, colourOf('f'));
        plot(img, dx, bottom + length, colourOf('g'));
    }
}

void drawSmallText(sf::Image& img, const sf::Image& font, const std::string& text, int y, char key)
{
    drawBigText(img, font, text, (width - bigTextWidth(text, 1)) / 2, y, 1, std::string(1, key));
}

} // namespace

sf::Image makeEmblem()
{
    const sf::Image font = makeFont();
    sf::Image img = blankImage(width, height, colourOf('k'));
    Dice dice(7);
    drawManhole(img, width / 2, 46);
    drawSmallText(img, font, "a night street studio", 94, '9');
    drawSmallText(img, font, "presents", 104, '5');
    drawTitleWord(img, font, "Gutter", 120, dice);
    drawTitleWord(img, font, "bite", 146, dice);
    // The monster's grin at the very bottom: its eyes and teeth peek up at the title.
    const Grid grin = {
        "....yyy..................yyy....",
        "...yYkky................ykkYy...",
        "....yyy..................yyy....",
        "................................",
        "kkkkkkkkkkkkkkkkkkkkkkkkkkkkkkkk",
        "kwwkwwkwwkwwkwwkwwkwwkwwkwwkwwkk",
        "kwkeewkeewkeewkeewkeewkeewkeewkk",
        "kkeeeeeeeeeeeeeeeeeeeeeeeeeeeekk",
    };
    drawGrid(img, grin, (width - 32) / 2, height - 14);
    return img;
}

} // namespace mog::art
