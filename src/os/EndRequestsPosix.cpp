#include "os/EndRequests.hpp"

#include <csignal>
#include <cstddef>
#include <iterator>

namespace mog {

namespace {
constexpr int endSignals[] = {SIGTERM, SIGINT};
// What each signal did before, put back when the requests are no longer taken.
struct sigaction before[std::size(endSignals)];
volatile std::sig_atomic_t endAsked = 0;

void askEnd(int)
{
    endAsked = 1;
}
} // namespace

EndRequests::EndRequests()
{
    endAsked = 0;
    for (std::size_t index = 0; index < std::size(endSignals); ++index) {
        sigaction(endSignals[index], nullptr, &before[index]);
        if (before[index].sa_handler == SIG_IGN)
            continue;
        struct sigaction taken { };
        taken.sa_handler = askEnd;
        sigemptyset(&taken.sa_mask);
        // Once taken, the signal's own action is back: the next one ends the program.
        taken.sa_flags = SA_RESTART | SA_RESETHAND;
        sigaction(endSignals[index], &taken, nullptr);
    }
}

EndRequests::~EndRequests()
{
    for (std::size_t index = 0; index < std::size(endSignals); ++index)
        sigaction(endSignals[index], &before[index], nullptr);
}

bool EndRequests::asked() const
{
    return endAsked != 0;
}

} // namespace mog
