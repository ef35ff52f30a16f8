/*
 * Describes a screen mode by size and colour depth, and offers the desktop's mode as the single
 * fullscreen mode.
 */
#include "PageEvents.hpp"

#include <SFML/Window/VideoMode.hpp>

namespace sf {

VideoMode::VideoMode()
    : width(0),
      height(0),
      bitsPerPixel(0)
{
}

VideoMode::VideoMode(unsigned int modeWidth, unsigned int modeHeight, unsigned int modeBitsPerPixel)
    : width(modeWidth),
      height(modeHeight),
      bitsPerPixel(modeBitsPerPixel)
{
}

VideoMode VideoMode::getDesktopMode()
{
    const Vector2u screen = priv::screenSize();
    return VideoMode(screen.x, screen.y, 32);
}

const std::vector<VideoMode>& VideoMode::getFullscreenModes()
{
    // Built at the first call and then kept, whereas getDesktopMode() asks for the screen size
    // anew each time.
    static const std::vector<VideoMode> modes{getDesktopMode()};
    return modes;
}

bool VideoMode::isValid() const
{
    // The depth plays no part, and the mode isn't looked up in the fullscreen list.
    return width > 0 && height > 0;
}

bool operator==(const VideoMode& left, const VideoMode& right)
{
    return left.width == right.width && left.height == right.height && left.bitsPerPixel == right.bitsPerPixel;
}

bool operator!=(const VideoMode& left, const VideoMode& right)
{
    return !(left == right);
}

} // namespace sf
