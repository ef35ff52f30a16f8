#include "os/DisplayCheck.hpp"

#include "os/Printable.hpp"

#include <X11/Xlib.h>
#include <chrono>
#include <cstdlib>
#include <future>
#include <memory>
#include <thread>

namespace mog {

namespace {
// A display that takes the connection and never answers would hold the start for ever.
constexpr std::chrono::seconds answerLimit(5);

// The display, or none once it has not answered within the limit. The connection is opened
// on a thread of its own, which a display that never answers leaves waiting until the game
// ends; should the answer come later, that connection is never used.
_XDisplay* openDisplay()
{
    auto opened = std::make_shared<std::promise<_XDisplay*>>();
    std::future<_XDisplay*> answer = opened->get_future();
    std::thread([opened] { opened->set_value(XOpenDisplay(nullptr)); }).detach();
    return answer.wait_for(answerLimit) == std::future_status::ready ? answer.get() : nullptr;
}
} // namespace

DisplayCheck::DisplayCheck()
    : display(openDisplay())
{
    if (display != nullptr)
        return;
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || name[0] == '\0')
        problem = "no display (DISPLAY is not set)";
    else
        problem = "no display (DISPLAY is \"" + printable(name) + "\", and it does not answer)";
}

DisplayCheck::~DisplayCheck()
{
    if (display != nullptr)
        XCloseDisplay(static_cast<Display*>(display));
}

} // namespace mog
