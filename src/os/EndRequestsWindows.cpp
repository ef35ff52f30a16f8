#include "os/EndRequests.hpp"

#include <atomic>
#include <windows.h>

namespace mog {

namespace {
std::atomic<bool> endAsked{false};

// Called on a thread of its own. The first request is taken; the next one goes on to the
// system's own handler, which ends the program.
BOOL WINAPI askEnd(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        return FALSE;
    return endAsked.exchange(true) ? FALSE : TRUE;
}
} // namespace

EndRequests::EndRequests()
{
    endAsked = false;
    SetConsoleCtrlHandler(askEnd, TRUE);
}

EndRequests::~EndRequests()
{
    SetConsoleCtrlHandler(askEnd, FALSE);
}

bool EndRequests::asked() const
{
    return endAsked;
}

} // namespace mog
