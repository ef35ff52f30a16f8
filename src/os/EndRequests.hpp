#pragma once

namespace mog {

// The requests from outside that the game end as closing its window does, so that the run
// under way is recorded: on Linux SIGTERM, and SIGINT (Ctrl+C in the terminal); on Windows
// Ctrl+C and Ctrl+Break in the console. Taken while this lives, and only the first: another
// after it (on Linux, the same signal again) ends the program at once, as it would without the
// game, for a player whose game does not end. A signal ignored when the game started (a game
// started in the background) stays ignored.
class EndRequests {
public:
    EndRequests();
    ~EndRequests();
    EndRequests(const EndRequests&) = delete;
    EndRequests& operator=(const EndRequests&) = delete;

    // Whether an end was asked for while this lived.
    bool asked() const;
};

} // namespace mog
