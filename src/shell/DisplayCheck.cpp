/*
 * Opens a connection to the X display, holds it until destruction, and puts the reason in problem
 * when it can't be opened.
 */
#include "shell/DisplayCheck.hpp"

#include <X11/Xlib.h>
#include <cstdlib>

namespace mog {

DisplayCheck::DisplayCheck()
    : display(XOpenDisplay(nullptr))
{
    if (display != nullptr)
        return;
    const char* name = std::getenv("DISPLAY");
    // An empty DISPLAY is reported like a missing one.
    if (name == nullptr || name[0] == '\0')
        problem = "no display (DISPLAY is not set)";
    else
        problem = std::string("no display (DISPLAY is \"") + name + "\", and it does not answer)";
}

DisplayCheck::~DisplayCheck()
{
    if (display != nullptr)
        XCloseDisplay(display);
}

} // namespace mog
