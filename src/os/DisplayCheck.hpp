#pragma once

#include <string>

namespace mog {

// Asks the display whether a window can open (on Linux, the X display; Windows always has one), before the game touches any of the player's
// files: the window library would abort the program instead of saying why. The connection
// stays open for as long as the check lives. An X server whose last client leaves resets
// itself (a bare session, or Xvfb), and the window library's own connection, opened a moment
// after the check's had closed, would find the server resetting and abort the game.
// A display that takes the connection and never answers is given up on after a few seconds.
class DisplayCheck {
public:
    // Why the game can't open a window, such as "no display (DISPLAY is not set)"; empty when
    // the display opens.
    std::string problem;

    DisplayCheck();
    ~DisplayCheck();
    DisplayCheck(const DisplayCheck&) = delete;
    DisplayCheck& operator=(const DisplayCheck&) = delete;

private:
    // The check's own connection to the display, held open.
    void* display = nullptr;
};

#ifdef _WIN32
// Windows always has a desktop for the window.
inline DisplayCheck::DisplayCheck() = default;
inline DisplayCheck::~DisplayCheck() = default;
#endif

} // namespace mog
