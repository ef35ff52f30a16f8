/*
 * Window style bits, combined with |; Default is 1 + 2 + 4 = 7.
 */
#pragma once

namespace sf {

namespace Style {
enum {
    None = 0,
    Titlebar = 1 << 0,
    Resize = 1 << 1,
    Close = 1 << 2,
    Fullscreen = 1 << 3,
    Default = Titlebar | Resize | Close
};
} // namespace Style

} // namespace sf
