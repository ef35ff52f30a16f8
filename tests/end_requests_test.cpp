#include "os/EndRequests.hpp"

#include <gtest/gtest.h>
#include <signal.h>

#include <cstring>

namespace {

using Handler = void (*)(int);

volatile sig_atomic_t reachedTheTest = 0;

void recordReached(int)
{
    reachedTheTest = 1;
}

// Puts the test's own handler on the signal while it lives, so that a signal the game fails
// to take is seen, and never ends the test program.
class SignalHeld {
public:
    explicit SignalHeld(int signal, Handler handler)
        : signal(signal)
    {
        struct sigaction held { };
        held.sa_handler = handler;
        sigemptyset(&held.sa_mask);
        sigaction(signal, &held, &before);
        reachedTheTest = 0;
    }
    ~SignalHeld() { sigaction(signal, &before, nullptr); }
    SignalHeld(const SignalHeld&) = delete;
    SignalHeld& operator=(const SignalHeld&) = delete;

private:
    int signal;
    struct sigaction before { };
};

Handler handlerOf(int signal)
{
    struct sigaction now { };
    sigaction(signal, nullptr, &now);
    return now.sa_handler;
}

// SIGTERM and Ctrl+C ask the game to end, once; the same signal again does what it did
// before, and so it does again once the game no longer takes them.
TEST(EndRequests, SigtermAndSigintAskTheGameToEndOnce)
{
    for (const int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        const SignalHeld held(signal, recordReached);
        {
            const mog::EndRequests requests;
            EXPECT_FALSE(requests.asked());
            raise(signal);
            EXPECT_TRUE(requests.asked());
            EXPECT_EQ(reachedTheTest, 0) << "the game did not take the signal";
            EXPECT_EQ(handlerOf(signal), SIG_DFL) << "a second signal would not end the program";
        }
        EXPECT_EQ(handlerOf(signal), recordReached);
    }
}

// A game started in the background, its Ctrl+C ignored, is not ended by one.
TEST(EndRequests, ASignalIgnoredAtTheStartStaysIgnored)
{
    const SignalHeld held(SIGINT, SIG_IGN);
    const mog::EndRequests requests;
    raise(SIGINT);
    EXPECT_FALSE(requests.asked());
    EXPECT_EQ(handlerOf(SIGINT), SIG_IGN);
}

} // namespace
