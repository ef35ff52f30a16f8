#include "shell/DisplayCheck.hpp"

#include <X11/Xlib.h>
#include <cstdlib>

namespace mog {

std::string displayProblem()
{
    if (Display* display = XOpenDisplay(nullptr)) {
        XCloseDisplay(display);
        return {};
    }
    const char* name = std::getenv("DISPLAY");
    if (name == nullptr || name[0] == '\0')
        return "no display (DISPLAY is not set)";
    return std::string("no display (DISPLAY is \"") + name + "\", and it does not answer)";
}

} // namespace mog
