#pragma once

#include <SFML/Config.hpp>

namespace sf {

// Kept for the game's calls: the page draws in software and asks for no OpenGL context.
struct ContextSettings {
    enum Attribute { Default = 0, Core = 1 << 0, Debug = 1 << 2 };

    explicit ContextSettings(unsigned int depth = 0, unsigned int stencil = 0, unsigned int antialiasing = 0,
                             unsigned int major = 1, unsigned int minor = 1, unsigned int attributes = Default,
                             bool sRgb = false)
        : depthBits(depth),
          stencilBits(stencil),
          antialiasingLevel(antialiasing),
          majorVersion(major),
          minorVersion(minor),
          attributeFlags(attributes),
          sRgbCapable(sRgb)
    {
    }

    unsigned int depthBits;
    unsigned int stencilBits;
    unsigned int antialiasingLevel;
    unsigned int majorVersion;
    unsigned int minorVersion;
    Uint32 attributeFlags;
    bool sRgbCapable;
};

} // namespace sf
