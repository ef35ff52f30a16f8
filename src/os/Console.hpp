#pragma once

#include <memory>

namespace mog {

// Where the game's messages go, from its start to its end. On Linux they go to stderr as they
// are. A Windows game has no console of its own: it takes the console of the program that
// started it, if any, so that --help, --version and the messages print there, and every line
// on stderr also goes into messages.txt beside the settings, written anew at each start that
// copies them, for a player who started the game from the desktop.
class Console {
public:
    explicit Console(bool copyMessages);
    ~Console();
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;

private:
    struct Copy;
    std::unique_ptr<Copy> copy;
};

#ifndef _WIN32
// A terminal or the desktop's log already takes stderr.
struct Console::Copy { };
inline Console::Console(bool /*copyMessages*/) { }
inline Console::~Console() = default;
#endif

} // namespace mog
