// Draws a set of scenes with the SFML calls the game makes and saves each as a PNG, so that
// the pictures of real SFML and of the browser's stand-in can be compared pixel for pixel.
//
//     scenes RES_FOLDER OUT_FOLDER

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Graphics/VertexArray.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/Clock.hpp>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string resFolder;
std::string outFolder;

// A small fixed random sequence, the same on every system.
struct Dice {
    std::uint32_t state = 12345;
    unsigned next(unsigned below)
    {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % below;
    }
    sf::Uint8 byte() { return static_cast<sf::Uint8>(next(256)); }
    // In a fixed order: the order of a call's arguments is the compiler's choice.
    sf::Color colour(sf::Uint8 alpha = 255, unsigned divide = 1)
    {
        const sf::Uint8 r = static_cast<sf::Uint8>(byte() / divide);
        const sf::Uint8 g = static_cast<sf::Uint8>(byte() / divide);
        const sf::Uint8 b = static_cast<sf::Uint8>(byte() / divide);
        return sf::Color(r, g, b, alpha);
    }
};

std::unique_ptr<sf::RenderTexture> target(unsigned width, unsigned height, sf::Color background)
{
    auto texture = std::make_unique<sf::RenderTexture>();
    if (!texture->create(width, height))
        std::fprintf(stderr, "no render texture of %ux%u\n", width, height);
    texture->clear(background);
    return texture;
}

void save(sf::RenderTexture& texture, const std::string& name)
{
    texture.display();
    if (!texture.getTexture().copyToImage().saveToFile(outFolder + "/" + name + ".png"))
        std::fprintf(stderr, "could not save %s\n", name.c_str());
}

sf::Texture load(const std::string& name)
{
    sf::Texture texture;
    if (!texture.loadFromFile(resFolder + "/" + name))
        std::fprintf(stderr, "could not load %s\n", name.c_str());
    return texture;
}

void quad(sf::VertexArray& quads, float x, float y, float width, float height, sf::Color colour)
{
    quads.append({{x, y}, colour});
    quads.append({{x + width, y}, colour});
    quads.append({{x + width, y + height}, colour});
    quads.append({{x, y + height}, colour});
}

// Every texel value times every vertex colour, written as they come out (no blending): red and
// alpha run through the whole table, green and blue through its mirror.
void modulation()
{
    sf::Image ramp;
    ramp.create(256, 1);
    for (unsigned i = 0; i < 256; ++i)
        ramp.setPixel(i, 0, sf::Color(i, i, 255 - i, i));
    sf::Texture texture;
    texture.loadFromImage(ramp);
    auto picture = target(256, 256, sf::Color::Black);
    sf::Sprite sprite(texture);
    for (unsigned c = 0; c < 256; ++c) {
        sprite.setPosition(0, static_cast<float>(c));
        sprite.setColor(sf::Color(c, 255 - c, c, c));
        picture->draw(sprite, sf::BlendNone);
    }
    save(*picture, "modulation");
}

// Every colour at every alpha over one background, blended as the game blends.
void blending(sf::Color background, const std::string& name)
{
    auto picture = target(256, 256, background);
    sf::VertexArray dots(sf::Quads);
    for (unsigned a = 0; a < 256; ++a) {
        for (unsigned s = 0; s < 256; ++s)
            quad(dots, static_cast<float>(s), static_cast<float>(a), 1, 1, sf::Color(s, 255 - s, s / 2, a));
    }
    picture->draw(dots);
    save(*picture, name);
}

// Texels of every colour and alpha, tinted, over a background.
void texturedBlending(sf::Color tint, const std::string& name)
{
    sf::Image square;
    square.create(256, 256);
    for (unsigned y = 0; y < 256; ++y) {
        for (unsigned x = 0; x < 256; ++x)
            square.setPixel(x, y, sf::Color(x, 255 - x, (x * 7) & 255, y));
    }
    sf::Texture texture;
    texture.loadFromImage(square);
    auto picture = target(256, 256, sf::Color(90, 160, 30));
    sf::Sprite sprite(texture);
    sprite.setColor(tint);
    picture->draw(sprite);
    save(*picture, name);
}

// The street's pictures as the game draws them: texture rects, mirrored, tinted, see-through.
void street(sf::RenderTexture& canvas)
{
    Dice dice;
    canvas.clear(sf::Color(20, 24, 60));
    const sf::Texture back = load("decor_arriere.png");
    const sf::Texture middle = load("decor_millieu.png");
    const sf::Texture front = load("decor_avant.png");
    const sf::Texture people = load("personnages.png");
    const sf::Texture monster = load("monstre.png");
    const sf::Texture car = load("voiture.png");
    for (const sf::Texture* layer : {&back, &middle}) {
        sf::Sprite sprite(*layer);
        sprite.setPosition(-static_cast<float>(dice.next(20)), 0);
        canvas.draw(sprite);
    }
    sf::Sprite person(people);
    for (int i = 0; i < 12; ++i) {
        const int width = 15;
        const int height = 23;
        const int column = static_cast<int>(dice.next(4));
        const int row = static_cast<int>(dice.next(3));
        person.setTextureRect(sf::IntRect(width * column, height * row, width, height));
        person.setOrigin(7, 0);
        person.setScale(dice.next(2) ? -1.f : 1.f, 1.f);
        const float x = static_cast<float>(dice.next(180)) - 5;
        person.setPosition(x, static_cast<float>(dice.next(70)));
        const sf::Uint8 alpha = i % 3 == 0 ? dice.byte() : 255;
        person.setColor(sf::Color(255, static_cast<sf::Uint8>(255 - dice.byte() / 4), 255, alpha));
        canvas.draw(person);
    }
    sf::Sprite wagon(car);
    wagon.setPosition(40, 50);
    canvas.draw(wagon);
    wagon.setScale(-1, 1);
    wagon.setPosition(150, 52);
    wagon.setColor(sf::Color(255, 255, 255, 140));
    canvas.draw(wagon);
    sf::Sprite beast(monster);
    beast.setTextureRect(sf::IntRect(0, 0, 24, 16));
    beast.setPosition(70, 70);
    canvas.draw(beast);
    canvas.draw(sf::Sprite(front));
}

// Rectangles as the pause's box and the hint's frame: filled, outlined inside and outside.
void rectangles(sf::RenderTexture& canvas)
{
    sf::RectangleShape box(sf::Vector2f(60, 24));
    box.setPosition(53, 34);
    box.setFillColor(sf::Color::Black);
    box.setOutlineColor(sf::Color::White);
    box.setOutlineThickness(-1.f);
    canvas.draw(box);
    sf::RectangleShape mark(sf::Vector2f(13, 9));
    mark.setPosition(20, 60);
    mark.setFillColor(sf::Color::Transparent);
    mark.setOutlineThickness(1);
    mark.setOutlineColor(sf::Color(255, 220, 60, 200));
    canvas.draw(mark);
    sf::RectangleShape shade(sf::Vector2f(167, 92));
    shade.setFillColor(sf::Color(0, 0, 0, 96));
    canvas.draw(shade);
    sf::RectangleShape odd(sf::Vector2f(10.5f, 7.25f));
    odd.setPosition(120.5f, 8.75f);
    odd.setFillColor(sf::Color(200, 30, 90, 180));
    canvas.draw(odd);
}

// Glyphs as the bitmap text puts them: two triangles a quad, tinted, in one call.
void glyphs(sf::RenderTexture& canvas)
{
    const sf::Texture font = load("font.png");
    Dice dice;
    std::vector<sf::Vertex> vertices;
    const float width = 5;
    const float height = 7;
    for (int i = 0; i < 30; ++i) {
        const float x = static_cast<float>(4 + (i % 15) * 10);
        const float y = static_cast<float>(10 + (i / 15) * 12);
        const float left = static_cast<float>(dice.next(font.getSize().x / 5) * 5);
        const float top = 0;
        const sf::Color colour = dice.colour(i % 4 == 0 ? 128 : 255);
        const sf::Vertex strip[] = {{{x, y}, colour, {left, top}},
                                    {{x, y + height}, colour, {left, top + height}},
                                    {{x + width, y}, colour, {left + width, top}},
                                    {{x + width, y + height}, colour, {left + width, top + height}}};
        for (const int corner : {0, 1, 2, 2, 1, 3})
            vertices.push_back(strip[corner]);
    }
    canvas.draw(vertices.data(), vertices.size(), sf::Triangles, sf::RenderStates(&font));
}

// The loudspeaker's sign: a grid of one-pixel quads placed and scaled by a transform.
void sign(sf::RenderTarget& target, float x, float y, float pixel)
{
    sf::VertexArray pixels(sf::Quads);
    Dice dice;
    for (int row = 0; row < 7; ++row) {
        for (int column = 0; column < 8; ++column) {
            if (dice.next(3) != 0)
                quad(pixels,
                     static_cast<float>(column),
                     static_cast<float>(row),
                     1,
                     1,
                     sf::Color(255, 255, 255, dice.next(2) ? 255 : 160));
        }
    }
    sf::Transform place;
    place.translate(x, y);
    target.draw(pixels, place.scale(pixel, pixel));
}

std::unique_ptr<sf::RenderTexture> canvasScene()
{
    auto canvas = target(167, 92, sf::Color::Black);
    street(*canvas);
    rectangles(*canvas);
    glyphs(*canvas);
    sign(*canvas, 150, 80, 1);
    canvas->display();
    return canvas;
}

// The window's picture: one flat stripe a block row, with no blending, then the canvas in
// blocks, as the game's presenter draws it.
void paint(sf::RenderTexture& window, const sf::Texture& canvas, float blockX, float blockY)
{
    const unsigned width = window.getSize().x;
    const unsigned height = window.getSize().y;
    Dice dice;
    sf::VertexArray stripes(sf::Quads);
    const unsigned rowHeight = static_cast<unsigned>(blockY) > 0 ? static_cast<unsigned>(blockY) : 1;
    for (unsigned row = 0; row * rowHeight < height; ++row)
        quad(stripes,
             0,
             static_cast<float>(row * rowHeight),
             static_cast<float>(width),
             static_cast<float>(rowHeight),
             dice.colour(255, 4));
    window.draw(stripes, sf::BlendNone);
    sf::Sprite picture(canvas);
    picture.setScale(blockX, blockY);
    const float pictureWidth = blockX * static_cast<float>(canvas.getSize().x);
    const float pictureHeight = blockY * static_cast<float>(canvas.getSize().y);
    picture.setPosition(static_cast<float>(static_cast<int>((static_cast<float>(width) - pictureWidth) / 2)),
                        static_cast<float>(static_cast<int>((static_cast<float>(height) - pictureHeight) / 2)));
    window.draw(picture);
    sign(window, static_cast<float>(width) - 40, static_cast<float>(height) - 40, 4);
}

void present(const sf::Texture& canvas, unsigned width, unsigned height, float blockX, float blockY,
             const std::string& name)
{
    auto window = target(width, height, sf::Color::Black);
    paint(*window, canvas, blockX, blockY);
    save(*window, name);
}

// A canvas drawn on another with no blending, as the pause copies the street, then a view.
void copiedAndViewed(const sf::Texture& canvas)
{
    auto copy = target(167, 92, sf::Color::Red);
    copy->draw(sf::Sprite(canvas), sf::BlendNone);
    save(*copy, "copied");

    auto viewed = target(640, 480, sf::Color(10, 10, 10));
    viewed->setView(sf::View(sf::FloatRect(0, 0, 320, 240)));
    viewed->draw(sf::Sprite(canvas));
    viewed->setView(sf::View(sf::FloatRect(0, 0, 300, 200)));
    sf::Sprite again(canvas);
    again.setPosition(120, 100);
    viewed->draw(again);
    save(*viewed, "viewed");
}

// The fastest of a few batches: the machine may be busy with other work now and then.
void timeOnePicture(const sf::Texture& canvas)
{
    const int batches = 5;
    const int pictures = 20;
    auto window = target(1280, 768, sf::Color::Black);
    double fastest = 1e9;
    for (int batch = 0; batch < batches; ++batch) {
        sf::Clock clock;
        for (int i = 0; i < pictures; ++i)
            paint(*window, canvas, 7, 7);
        // Read the picture back, so that the drawing is done (OpenGL) before the clock stops.
        window->display();
        const sf::Image last = window->getTexture().copyToImage();
        fastest = std::min(fastest, clock.getElapsedTime().asSeconds() * 1000.0 / pictures);
    }
    std::printf("one 1280x768 picture: %.2f ms\n", fastest);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: scenes RES_FOLDER OUT_FOLDER [time]\n");
        return 2;
    }
    resFolder = argv[1];
    outFolder = argv[2];
    // Kept all along: with SFML, it keeps the display connection open, which otherwise closes
    // and opens again with each render texture, and now and then fails to open under Xvfb.
    const auto keeper = target(1, 1, sf::Color::Black);
    modulation();
    for (int d : {0, 1, 64, 127, 128, 200, 254, 255})
        blending(sf::Color(d, 255 - d, d, 255), "blend-over-" + std::to_string(d));
    blending(sf::Color(100, 50, 200, 0), "blend-over-clear");
    blending(sf::Color(100, 50, 200, 77), "blend-over-77");
    texturedBlending(sf::Color::White, "textured");
    texturedBlending(sf::Color(200, 100, 255, 128), "textured-tinted");
    auto canvas = canvasScene();
    save(*canvas, "canvas");
    present(canvas->getTexture(), 1280, 768, 7, 7, "present-7");
    present(canvas->getTexture(), 1366, 768, 8, 8, "present-8");
    present(canvas->getTexture(), 900, 600, 5, 6, "present-5x6");
    present(canvas->getTexture(), 1000, 700, 2.5f, 2.5f, "present-2.5");
    present(canvas->getTexture(), 1000, 700, 3.3f, 4.7f, "present-3.3");
    present(canvas->getTexture(), 700, 500, 1.7f, 1.25f, "present-1.7");
    copiedAndViewed(canvas->getTexture());
    if (argc > 3)
        timeOnePicture(canvas->getTexture());
    return 0;
}
