// The cost of one picture on the window: the game's batched presenter against the plain
// form that draws one rectangle per canvas pixel after reading the canvas back.
// Run under an X display: xvfb-run -a build/bench/gutterbite_bench

#include "shell/Application.hpp"
#include "gfx/Palette.hpp"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RectangleShape.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <benchmark/benchmark.h>

namespace {

// A window and a canvas holding a busy picture, as a screen would leave it.
struct PresentFixture {
    mog::Application app;
    sf::Texture noise;

    PresentFixture()
    {
        app.createWindow();
        sf::Image image;
        image.create(mog::canvasPixelsWide, mog::canvasPixelsHigh);
        for (unsigned y = 0; y < mog::canvasPixelsHigh; ++y)
            for (unsigned x = 0; x < mog::canvasPixelsWide; ++x)
                image.setPixel(x, y, mog::palette[(x * 7 + y * 3) % 16]);
        noise.loadFromImage(image);
        app.canvas.draw(sf::Sprite(noise));
        app.canvas.display();
    }
};

// One rectangle per stripe and per canvas pixel, each its own draw call.
void presentPixelByPixel(mog::Application& app)
{
    const sf::Image picture = app.canvas.getTexture().copyToImage();
    sf::RectangleShape block;
    const sf::Vector2u size = app.window.getSize();
    const auto scaleX = static_cast<unsigned>(app.pixelScaleX);
    const auto scaleY = static_cast<unsigned>(app.pixelScaleY);
    app.window.clear(sf::Color::Black);
    block.setSize({static_cast<float>(size.x), static_cast<float>(scaleY)});
    for (unsigned y = 0; y < size.y; y += scaleY) {
        block.setPosition(0.f, static_cast<float>(y));
        block.setFillColor(mog::randomPaletteColour() * sf::Color(255, 255, 255, 64));
        app.window.draw(block);
    }
    const unsigned offsetX = (size.x - scaleX * app.canvasWidth()) >> 1;
    const unsigned offsetY = ((size.y - scaleY * app.canvasHeight()) >> 1) - 2;
    block.setSize({static_cast<float>(scaleX), static_cast<float>(scaleY)});
    for (unsigned r = 0; r < app.canvasHeight(); ++r) {
        for (unsigned c = 0; c < app.canvasWidth(); ++c) {
            block.setPosition(static_cast<float>(offsetX + c * scaleX), static_cast<float>(offsetY + r * scaleY));
            block.setFillColor(picture.getPixel(c, r));
            app.window.draw(block);
        }
    }
    app.window.display();
}

void BM_PresentBatched(benchmark::State& state)
{
    PresentFixture fixture;
    for (auto _ : state)
        fixture.app.present();
}
BENCHMARK(BM_PresentBatched)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PresentPixelByPixel(benchmark::State& state)
{
    PresentFixture fixture;
    for (auto _ : state)
        presentPixelByPixel(fixture.app);
}
BENCHMARK(BM_PresentPixelByPixel)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
