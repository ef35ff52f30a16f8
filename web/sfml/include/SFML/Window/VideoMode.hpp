#pragma once

#include <SFML/Config.hpp>

#include <vector>

namespace sf {

// A size of the window; the page's whole area, in the screen's pixels, is the "desktop".
class VideoMode {
public:
    VideoMode();
    VideoMode(unsigned int modeWidth, unsigned int modeHeight, unsigned int modeBitsPerPixel = 32);

    static VideoMode getDesktopMode();
    static const std::vector<VideoMode>& getFullscreenModes();
    bool isValid() const;

    unsigned int width;
    unsigned int height;
    unsigned int bitsPerPixel;
};

bool operator==(const VideoMode& left, const VideoMode& right);
bool operator!=(const VideoMode& left, const VideoMode& right);

} // namespace sf
