#pragma once

// The stand-in's rasteriser: triangles onto RGBA pixels as OpenGL on Mesa's llvmpipe fills
// them for SFML. Inside the library only.

#include <SFML/Graphics/BlendMode.hpp>
#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Rect.hpp>

#include <cstdint>

namespace sf {
namespace raster {

// A vertex on the target: its place in pixels (y down), snapped to llvmpipe's 1/256 pixel,
// its normalised texture coordinates and its colour.
struct Corner {
    double x;
    double y;
    std::int64_t fixedX;
    std::int64_t fixedY;
    float u;
    float v;
    Color color;
};

// The pixels of a texture as a draw reads them.
struct Texels {
    const Uint8* pixels;
    unsigned width;
    unsigned height;
    // A render texture's rows, upside down in OpenGL: a coordinate on a row's very edge then
    // picks the row below it rather than the one above.
    bool flipped;
    bool repeated;
};

// Where a triangle may draw: the target's pixels, its size, and the viewport's box in it.
struct Canvas {
    Uint8* pixels;
    unsigned width;
    unsigned height;
    IntRect clip;
};

// Fills the pixels whose centres the triangle covers (edges by the top-left rule), each the
// nearest texel (if any) times the colour, blended by the mode.
void fillTriangle(const Canvas& canvas, const Corner& a, const Corner& b, const Corner& c, const Texels* texels,
                  const BlendMode& mode);

} // namespace raster
} // namespace sf
