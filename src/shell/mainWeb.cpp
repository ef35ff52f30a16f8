// The browser's start of the game. The page loads the program and the player's files, waits for
// the player's first key or click (which lets sound play) and calls gutterbite_start; the game
// then runs one pass of its loop per frame of the page, never sleeping. Exit and Escape on the
// title menu, which quit the desktop game, end the loop: the game finishes as the desktop's main
// does, its files saved, and the page shows its start screen again, from which the next key or
// click starts a new game.

#include "shell/Application.hpp"

#include <emscripten.h>
#include <memory>

namespace {

std::unique_ptr<mog::Application> game;

// The end of the desktop's run(): the runs kept and the files saved, then the page told.
void finishGame()
{
    emscripten_cancel_main_loop();
    game->playerFiles.finishSaving();
    game.reset();
    EM_ASM({
        if (Module['gameEnded'])
            Module['gameEnded']();
    });
}

void pass()
{
    if (game && !game->runPass())
        finishGame();
}

} // namespace

extern "C" {

// Starts a game, unless one is under way; false when it could not start.
EMSCRIPTEN_KEEPALIVE int gutterbite_start()
{
    if (game)
        return 1;
    game = std::make_unique<mog::Application>();
    if (!game->init()) {
        game.reset();
        return 0;
    }
    game->modules[game->currentModule]->enter();
    emscripten_set_main_loop(pass, 0, 0);
    return 1;
}

// The page is going away, as a window closes: a run under way ends and is kept.
EMSCRIPTEN_KEEPALIVE void gutterbite_page_closing()
{
    if (!game)
        return;
    game->records.endRun();
    game->playerFiles.finishSaving();
}

} // extern "C"
