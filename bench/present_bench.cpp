// The cost of one picture on the window: the game's batched presenter against the plain
// form that draws one rectangle per canvas pixel after reading the canvas back.
// Run under an X display: xvfb-run -a build/bench/gutterbite_bench

#include "PixelByPixelPresenter.hpp"
#include "gfx/Palette.hpp"
#include "shell/Application.hpp"

#include <SFML/Graphics/Image.hpp>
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
        mog::bench::presentPixelByPixel(fixture.app);
}
BENCHMARK(BM_PresentPixelByPixel)->Unit(benchmark::kMillisecond)->MinTime(2.0);

} // namespace

BENCHMARK_MAIN();
