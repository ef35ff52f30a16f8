#include "Raster.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace sf {
namespace raster {

namespace {

// a * b / 255, rounded to the nearest, as a texel and a vertex colour multiply.
inline int scaled(int a, int b)
{
    return (a * b + 127) / 255;
}

// a * b / 255 as llvmpipe's 8-bit blending works it out: nearly the nearest, but a little
// low now and then (229 * 152 gives 136, not 137).
inline int blendScaled(int a, int b)
{
    const int product = a * b;
    return (product + (product >> 8) + 0x80) >> 8;
}

int blendFactor(BlendMode::Factor factor, const Uint8* source, const Uint8* destination, int channel)
{
    switch (factor) {
    case BlendMode::Zero:
        return 0;
    case BlendMode::One:
        return 255;
    case BlendMode::SrcColor:
        return source[channel];
    case BlendMode::OneMinusSrcColor:
        return 255 - source[channel];
    case BlendMode::DstColor:
        return destination[channel];
    case BlendMode::OneMinusDstColor:
        return 255 - destination[channel];
    case BlendMode::SrcAlpha:
        return source[3];
    case BlendMode::OneMinusSrcAlpha:
        return 255 - source[3];
    case BlendMode::DstAlpha:
        return destination[3];
    case BlendMode::OneMinusDstAlpha:
        return 255 - destination[3];
    }
    return 0;
}

int combine(BlendMode::Equation equation, int source, int destination)
{
    switch (equation) {
    case BlendMode::Add:
        return std::min(source + destination, 255);
    case BlendMode::Subtract:
        return std::max(source - destination, 0);
    case BlendMode::ReverseSubtract:
        return std::max(destination - source, 0);
    }
    return source;
}

// The one blend function: a fragment's colour over the pixel at destination.
void blend(const Uint8* source, Uint8* destination, const BlendMode& mode)
{
    Uint8 result[4];
    for (int channel = 0; channel < 4; ++channel) {
        const bool alpha = channel == 3;
        const BlendMode::Factor sourceFactor = alpha ? mode.alphaSrcFactor : mode.colorSrcFactor;
        const BlendMode::Factor destinationFactor = alpha ? mode.alphaDstFactor : mode.colorDstFactor;
        const int from = blendScaled(source[channel], blendFactor(sourceFactor, source, destination, channel));
        const int to = blendScaled(destination[channel], blendFactor(destinationFactor, source, destination, channel));
        result[channel] = static_cast<Uint8>(combine(alpha ? mode.alphaEquation : mode.colorEquation, from, to));
    }
    std::memcpy(destination, result, 4);
}

// The texel a normalised coordinate picks, nearest, clamped to the edge (or wrapped).
int texelIndex(float coordinate, unsigned size, bool repeated)
{
    int index = static_cast<int>(std::floor(coordinate * static_cast<float>(size)));
    if (repeated) {
        index %= static_cast<int>(size);
        return index < 0 ? index + static_cast<int>(size) : index;
    }
    return std::clamp(index, 0, static_cast<int>(size) - 1);
}

std::int64_t floorDivide(std::int64_t a, std::int64_t b)
{
    const std::int64_t quotient = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? quotient - 1 : quotient;
}

// An edge's function, twice the signed area of the edge and a point, positive inside; zero
// on the edge counts as inside only on a top or left edge.
struct Edge {
    std::int64_t perPixelX;
    std::int64_t perPixelY;
    std::int64_t atStart;
    std::int64_t bias;

    Edge(const Corner& from, const Corner& to, std::int64_t startX, std::int64_t startY)
        : perPixelX(-(to.fixedY - from.fixedY) * 256),
          perPixelY((to.fixedX - from.fixedX) * 256),
          atStart((to.fixedX - from.fixedX) * (startY - from.fixedY) -
                  (to.fixedY - from.fixedY) * (startX - from.fixedX))
    {
        const bool top = to.fixedY == from.fixedY && to.fixedX > from.fixedX;
        const bool left = to.fixedY < from.fixedY;
        bias = top || left ? 0 : -1;
    }

    // Narrows [from, to) to the pixels of the row inside this edge.
    void narrow(std::int64_t rows, int left, int& from, int& to) const
    {
        const std::int64_t value = atStart + perPixelY * rows + bias;
        if (perPixelX == 0) {
            if (value < 0)
                to = from;
            return;
        }
        if (perPixelX > 0)
            from =
                static_cast<int>(std::max<std::int64_t>(from, left + floorDivide(-value + perPixelX - 1, perPixelX)));
        else
            to = static_cast<int>(std::min<std::int64_t>(to, left + floorDivide(value, -perPixelX) + 1));
    }
};

// A value across the triangle as a plane: value = base + perX * x + perY * y, in pixels.
struct Plane {
    double base = 0;
    double perX = 0;
    double perY = 0;

    double at(double x, double y) const { return base + perX * x + perY * y; }

    Plane() = default;
    Plane(const Corner& a, const Corner& b, const Corner& c, double va, double vb, double vc)
    {
        const double area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        const double d1 = vb - va;
        const double d2 = vc - va;
        perX = (d1 * (c.y - a.y) - d2 * (b.y - a.y)) / area;
        perY = (d2 * (b.x - a.x) - d1 * (c.x - a.x)) / area;
        base = va - perX * a.x - perY * a.y;
    }
};

// Which pixels of each row the triangle covers.
class Span {
public:
    Span(const Corner& a, const Corner& b, const Corner& c, int left, int right, int top)
        : left(left),
          right(right),
          top(top),
          edges{Edge(a, b, left * 256 + 128, top * 256 + 128),
                Edge(b, c, left * 256 + 128, top * 256 + 128),
                Edge(c, a, left * 256 + 128, top * 256 + 128)}
    {
    }

    void row(int y, int& from, int& to) const
    {
        from = left;
        to = right;
        for (const Edge& edge : edges)
            edge.narrow(y - top, left, from, to);
    }

private:
    int left;
    int right;
    int top;
    Edge edges[3];
};

enum class Blending { None, Alpha, Other };

// What goes into each covered pixel: colour, texel and blending.
class Shading {
public:
    Shading(const Corner& a, const Corner& b, const Corner& c, const Texels* texels, const BlendMode& mode)
        : texels(texels),
          mode(mode),
          blending(mode == BlendNone        ? Blending::None
                       : mode == BlendAlpha ? Blending::Alpha
                                            : Blending::Other),
          flat(a.color == b.color && b.color == c.color),
          colour(a.color),
          // A white vertex colour leaves a texel as it is (t * 255 / 255, rounded, is t).
          untinted(flat && a.color == Color::White)
    {
        if (!flat) {
            const Uint8 Color::*channels[4] = {&Color::r, &Color::g, &Color::b, &Color::a};
            for (int i = 0; i < 4; ++i)
                colours[i] = Plane(a, b, c, a.color.*channels[i], b.color.*channels[i], c.color.*channels[i]);
        }
        if (texels != nullptr) {
            u = Plane(a, b, c, a.u, b.u, c.u);
            v = Plane(a, b, c, a.v, b.v, c.v);
        }
    }

    // Where each column's texel is the same down the triangle (no slant, no rotation), finds it
    // once for the columns from left to right.
    void findColumns(int left, int right)
    {
        if (texels == nullptr || u.perY != 0)
            return;
        firstColumn = left;
        columns.resize(static_cast<std::size_t>(right - left));
        for (int x = left; x < right; ++x)
            columns[static_cast<std::size_t>(x - left)] = columnAt(x + 0.5, 0.5);
    }

    void fill(Uint8* row, int y, int from, int to) const
    {
        const double centreY = y + 0.5;
        if (texels == nullptr && flat &&
            (blending == Blending::None || (colour.a == 255 && blending == Blending::Alpha)))
            return fillFlat(row, from, to);
        const Uint8* texelRow = texels != nullptr && v.perX == 0 ? rowOfTexels(v.at(0.5, centreY)) : nullptr;
        if (texelRow != nullptr && !columns.empty() && untinted)
            return copyTexels(row, texelRow, from, to);
        for (int x = from; x < to; ++x) {
            const double centreX = x + 0.5;
            Uint8 fragment[4];
            colourAt(centreX, centreY, fragment);
            if (texels != nullptr) {
                const Uint8* texel = texelAt(texelRow, x, centreY);
                if (untinted)
                    std::memcpy(fragment, texel, 4);
                else
                    for (int i = 0; i < 4; ++i)
                        fragment[i] = static_cast<Uint8>(scaled(texel[i], fragment[i]));
            }
            put(fragment, row + std::size_t(x) * 4);
        }
    }

private:
    void fillFlat(Uint8* row, int from, int to) const
    {
        const Uint8 fragment[4] = {colour.r, colour.g, colour.b, colour.a};
        for (int x = from; x < to; ++x)
            std::memcpy(row + std::size_t(x) * 4, fragment, 4);
    }

    // The common case, a sprite's texels as they are, with the texels' row and columns known.
    void copyTexels(Uint8* row, const Uint8* texelRow, int from, int to) const
    {
        for (int x = from; x < to; ++x)
            put(texelRow + std::size_t(columns[static_cast<std::size_t>(x - firstColumn)]) * 4,
                row + std::size_t(x) * 4);
    }

    void colourAt(double x, double y, Uint8* fragment) const
    {
        if (flat) {
            fragment[0] = colour.r;
            fragment[1] = colour.g;
            fragment[2] = colour.b;
            fragment[3] = colour.a;
            return;
        }
        for (int i = 0; i < 4; ++i)
            fragment[i] = static_cast<Uint8>(std::clamp(std::lround(colours[i].at(x, y)), 0L, 255L));
    }

    const Uint8* rowOfTexels(double coordinate) const
    {
        int row = texelIndex(static_cast<float>(coordinate), texels->height, texels->repeated);
        if (texels->flipped)
            row = static_cast<int>(texels->height) - 1 - row;
        return texels->pixels + std::size_t(row) * texels->width * 4;
    }

    int columnAt(double x, double y) const
    {
        return texelIndex(static_cast<float>(u.at(x, y)), texels->width, texels->repeated);
    }

    // The nearest texel of pixel x; its row is known already when it is the same across the
    // row, its column when it is the same down the triangle.
    const Uint8* texelAt(const Uint8* row, int x, double y) const
    {
        const double centreX = x + 0.5;
        if (row == nullptr)
            row = rowOfTexels(v.at(centreX, y));
        const int column = columns.empty() ? columnAt(centreX, y) : columns[static_cast<std::size_t>(x - firstColumn)];
        return row + std::size_t(column) * 4;
    }

    void put(const Uint8* fragment, Uint8* pixel) const
    {
        switch (blending) {
        case Blending::None:
            std::memcpy(pixel, fragment, 4);
            return;
        case Blending::Alpha:
            // Opaque covers, clear leaves the pixel as it is: exactly so in llvmpipe's arithmetic.
            if (fragment[3] == 255)
                std::memcpy(pixel, fragment, 4);
            else if (fragment[3] != 0)
                blend(fragment, pixel, mode);
            return;
        case Blending::Other:
            blend(fragment, pixel, mode);
            return;
        }
    }

    const Texels* texels;
    BlendMode mode;
    Blending blending;
    bool flat;
    Color colour;
    bool untinted;
    Plane colours[4];
    std::vector<int> columns;
    int firstColumn = 0;
    Plane u;
    Plane v;
};

} // namespace

void fillTriangle(const Canvas& canvas, const Corner& a, const Corner& b0, const Corner& c0, const Texels* texels,
                  const BlendMode& mode)
{
    // Turn the triangle so that its edges run clockwise on the picture (interior on the right).
    const std::int64_t area =
        (b0.fixedX - a.fixedX) * (c0.fixedY - a.fixedY) - (b0.fixedY - a.fixedY) * (c0.fixedX - a.fixedX);
    if (area == 0)
        return;
    const Corner& b = area > 0 ? b0 : c0;
    const Corner& c = area > 0 ? c0 : b0;

    const IntRect& clip = canvas.clip;
    const int left = std::max({clip.left, 0, static_cast<int>(std::min({a.fixedX, b.fixedX, c.fixedX}) >> 8)});
    const int top = std::max({clip.top, 0, static_cast<int>(std::min({a.fixedY, b.fixedY, c.fixedY}) >> 8)});
    const int right = std::min({clip.left + clip.width,
                                static_cast<int>(canvas.width),
                                static_cast<int>((std::max({a.fixedX, b.fixedX, c.fixedX}) >> 8) + 1)});
    const int bottom = std::min({clip.top + clip.height,
                                 static_cast<int>(canvas.height),
                                 static_cast<int>((std::max({a.fixedY, b.fixedY, c.fixedY}) >> 8) + 1)});
    if (left >= right || top >= bottom)
        return;

    const Span span(a, b, c, left, right, top);
    Shading shading(a, b, c, texels, mode);
    shading.findColumns(left, right);
    for (int y = top; y < bottom; ++y) {
        int from = 0;
        int to = 0;
        span.row(y, from, to);
        if (from < to)
            shading.fill(canvas.pixels + std::size_t(y) * canvas.width * 4, y, from, to);
    }
}

} // namespace raster
} // namespace sf
