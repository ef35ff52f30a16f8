// The cost of one picture on each screen of the running game (one step, the screen's
// drawing and the presenter), with the game's presenter and with the pixel-by-pixel one;
// and the time from start-up to the first picture.
// Run under an X display, from the repository root: xvfb-run -a build/bench/gutterbite_screens_bench

#include "PixelByPixelPresenter.hpp"
#include "Replay.hpp"
#include "game/Ingame.hpp"

#include <benchmark/benchmark.h>
#include <fstream>
#include <functional>

namespace {

using mog::test::Replay;

// Brings a fresh game to one of its screens by playing it, as a player would.
void reachSplash(Replay& replay)
{
    replay.runUntil(100);
}

void reachMenu(Replay& replay)
{
    replay.tap(sf::Keyboard::Return);
    replay.runUntil(replay.steps + 120);
}

void reachGame(Replay& replay)
{
    reachMenu(replay);
    replay.tap(sf::Keyboard::Return);
    replay.runUntil(replay.steps + 60);
}

void reachGameOver(Replay& replay)
{
    reachGame(replay);
    static_cast<mog::Ingame&>(*replay.app.modules[mog::IngameModule]).startGameOver();
    replay.runUntil(replay.steps + 30);
}

// Few enough that the splash and the game-over screen do not run out during a run.
constexpr int picturesPerRun = 100;

struct Screen {
    const char* name;
    std::function<void(Replay&)> reach;
};

void pictureWithBatchedPresenter(benchmark::State& state, const Screen& screen)
{
    Replay replay;
    if (!replay.start()) {
        state.SkipWithError("the game did not start");
        return;
    }
    screen.reach(replay);
    for (auto _ : state)
        replay.pass();
}

void pictureWithPixelByPixelPresenter(benchmark::State& state, const Screen& screen)
{
    Replay replay;
    if (!replay.start()) {
        state.SkipWithError("the game did not start");
        return;
    }
    screen.reach(replay);
    mog::Application& app = replay.app;
    for (auto _ : state) {
        app.modules[app.currentModule]->update(app.frameStep.asMicroseconds());
        app.modules[app.currentModule]->draw(app.canvas);
        app.canvas.display();
        mog::bench::presentPixelByPixel(app);
    }
}

void startUpToFirstPicture(benchmark::State& state)
{
    for (auto _ : state) {
        Replay replay;
        if (!replay.start() || !replay.pass())
            state.SkipWithError("the game did not start");
    }
}
BENCHMARK(startUpToFirstPicture)->Unit(benchmark::kMillisecond)->Iterations(10);

// The same picture of level 1's start drawn again and again on the canvas, with the
// objective typing and the first hint up in the new look, so that the cost of the text over
// the street shows apart from the steps and the window. The processor time is the whole
// process's, the drawing threads' included.
void heldPictureOfLevelOne(benchmark::State& state, bool classic)
{
    Replay replay;
    std::ofstream(replay.app.settingsFile.file.path) << "classic = " << (classic ? "on" : "off") << "\n";
    if (!replay.start()) {
        state.SkipWithError("the game did not start");
        return;
    }
    reachGame(replay);
    mog::Application& app = replay.app;
    mog::Module& game = *app.modules[app.currentModule];
    for (auto _ : state) {
        game.draw(app.canvas);
        app.canvas.display();
        // Reading the picture back waits until it is drawn.
        benchmark::DoNotOptimize(app.canvas.getTexture().copyToImage());
    }
}
BENCHMARK_CAPTURE(heldPictureOfLevelOne, classic, true)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->Iterations(2000);
BENCHMARK_CAPTURE(heldPictureOfLevelOne, newLook, false)
    ->Unit(benchmark::kMicrosecond)
    ->MeasureProcessCPUTime()
    ->Iterations(2000);

const Screen screens[] = {
    {"splash", reachSplash},
    {"menu", reachMenu},
    {"game", reachGame},
    {"game over", reachGameOver},
};

const bool registered = [] {
    for (const Screen& screen : screens) {
        benchmark::RegisterBenchmark(
            (std::string("picture/batched/") + screen.name).c_str(), pictureWithBatchedPresenter, screen)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(picturesPerRun);
        benchmark::RegisterBenchmark(
            (std::string("picture/pixel-by-pixel/") + screen.name).c_str(), pictureWithPixelByPixelPresenter, screen)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(picturesPerRun);
    }
    return true;
}();

} // namespace

BENCHMARK_MAIN();
