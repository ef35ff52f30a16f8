#include "shell/Presenter.hpp"

#include "gfx/Palette.hpp"

#include <SFML/Graphics/VertexArray.hpp>
#include <algorithm>

namespace mog {

namespace {
// The stripes behind the picture are faint: each palette colour at this alpha.
const sf::Color stripeTint(255, 255, 255, 64);
// The picture sits this many window pixels above the true centre.
constexpr unsigned pictureLift = 2;

// What a colour with its alpha looks like blended over opaque black.
sf::Color overBlack(sf::Color colour)
{
    auto fade = [&colour](sf::Uint8 component) {
        return static_cast<sf::Uint8>((component * colour.a + 127) / 255);
    };
    return {fade(colour.r), fade(colour.g), fade(colour.b)};
}
} // namespace

sf::Sprite Presenter::paint(sf::RenderTarget& window, const sf::Texture& canvas, sf::Vector2u block, bool frozen,
                            bool calm)
{
    const sf::Vector2u size = window.getSize();
    paintStripes(window, (size.y + block.y - 1) / block.y, block.y, frozen, calm);

    // The canvas, every pixel a hard-edged block, centred a little above the middle; a
    // see-through canvas pixel blends over its stripe.
    const unsigned pictureWidth = block.x * canvas.getSize().x;
    const unsigned pictureHeight = block.y * canvas.getSize().y;
    const unsigned offsetX = size.x > pictureWidth ? (size.x - pictureWidth) >> 1 : 0;
    const unsigned halfSpareY = size.y > pictureHeight ? (size.y - pictureHeight) >> 1 : 0;
    const unsigned offsetY = halfSpareY > pictureLift ? halfSpareY - pictureLift : 0;
    sf::Sprite picture(canvas);
    picture.setScale(static_cast<float>(block.x), static_cast<float>(block.y));
    picture.setPosition(static_cast<float>(offsetX), static_cast<float>(offsetY));
    window.draw(picture);
    return picture;
}

// The backdrop: one faint random stripe per block row, top to bottom, in one draw call. Faint
// on black is drawn as its final opaque colour, so the stripes cover the whole window without
// a clear or blending: the same picture for a fraction of the work. A frozen picture keeps
// its stripes and draws no new colours. Calm, the stripes keep their colours too, but the
// colours are drawn all the same, so that the game plays as it would; only rows the window
// did not have before take theirs.
void Presenter::paintStripes(sf::RenderTarget& window, unsigned rows, unsigned rowHeight, bool frozen, bool calm)
{
    if (!frozen || stripeColours.empty()) {
        const std::size_t kept = calm ? std::min<std::size_t>(stripeColours.size(), rows) : 0;
        stripeColours.resize(kept);
        for (unsigned row = 0; row < rows; ++row) {
            const sf::Color colour = overBlack(randomPaletteColour() * stripeTint);
            if (row >= kept)
                stripeColours.push_back(colour);
        }
    }
    sf::VertexArray stripes(sf::Quads);
    const float right = static_cast<float>(window.getSize().x);
    for (unsigned row = 0; row < rows; ++row) {
        const sf::Color colour = stripeColours[row % stripeColours.size()];
        const float top = static_cast<float>(row * rowHeight);
        const float bottom = static_cast<float>((row + 1) * rowHeight);
        stripes.append({{0.f, top}, colour});
        stripes.append({{right, top}, colour});
        stripes.append({{right, bottom}, colour});
        stripes.append({{0.f, bottom}, colour});
    }
    window.draw(stripes, sf::BlendNone);
}

} // namespace mog
