#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sf {

namespace {

// Vertex positions are snapped to this many steps per pixel, as llvmpipe's rasteriser does.
constexpr double subpixelSteps = 256;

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
    if (mode == BlendNone || (source[3] == 255 && mode == BlendAlpha)) {
        std::copy(source, source + 4, destination);
        return;
    }
    Uint8 result[4];
    for (int channel = 0; channel < 4; ++channel) {
        const bool alpha = channel == 3;
        const BlendMode::Factor sourceFactor = alpha ? mode.alphaSrcFactor : mode.colorSrcFactor;
        const BlendMode::Factor destinationFactor = alpha ? mode.alphaDstFactor : mode.colorDstFactor;
        const int from = blendScaled(source[channel], blendFactor(sourceFactor, source, destination, channel));
        const int to = blendScaled(destination[channel], blendFactor(destinationFactor, source, destination, channel));
        result[channel] = static_cast<Uint8>(combine(alpha ? mode.alphaEquation : mode.colorEquation, from, to));
    }
    std::copy(result, result + 4, destination);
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

} // namespace

// A vertex on the target: its place in pixels (y down), snapped, its texture coordinates
// normalised as SFML's texture matrix makes them, and its colour.
struct RenderTarget::Corner {
    double x;
    double y;
    std::int64_t fixedX;
    std::int64_t fixedY;
    float u;
    float v;
    Color color;
};

RenderTarget::RenderTarget() = default;

RenderTarget::~RenderTarget() = default;

void RenderTarget::clear(const Color& color)
{
    for (std::size_t i = 0; i < pixels->size(); i += 4) {
        (*pixels)[i] = color.r;
        (*pixels)[i + 1] = color.g;
        (*pixels)[i + 2] = color.b;
        (*pixels)[i + 3] = color.a;
    }
}

void RenderTarget::setView(const View& newView)
{
    view = newView;
}

IntRect RenderTarget::getViewport(const View& theView) const
{
    const float width = static_cast<float>(getSize().x);
    const float height = static_cast<float>(getSize().y);
    const FloatRect& viewport = theView.getViewport();
    return IntRect(static_cast<int>(0.5f + width * viewport.left),
                   static_cast<int>(0.5f + height * viewport.top),
                   static_cast<int>(0.5f + width * viewport.width),
                   static_cast<int>(0.5f + height * viewport.height));
}

Vector2f RenderTarget::mapPixelToCoords(const Vector2i& point) const
{
    return mapPixelToCoords(point, view);
}

Vector2f RenderTarget::mapPixelToCoords(const Vector2i& point, const View& theView) const
{
    const IntRect viewport = getViewport(theView);
    const Vector2f normalized(-1.f +
                                  2.f * (static_cast<float>(point.x) - static_cast<float>(viewport.left)) /
                                      static_cast<float>(viewport.width),
                              1.f -
                                  2.f * (static_cast<float>(point.y) - static_cast<float>(viewport.top)) /
                                      static_cast<float>(viewport.height));
    return theView.getInverseTransform().transformPoint(normalized);
}

Vector2i RenderTarget::mapCoordsToPixel(const Vector2f& point) const
{
    return mapCoordsToPixel(point, view);
}

Vector2i RenderTarget::mapCoordsToPixel(const Vector2f& point, const View& theView) const
{
    const Vector2f normalized = theView.getTransform().transformPoint(point);
    const IntRect viewport = getViewport(theView);
    return Vector2i(static_cast<int>((normalized.x + 1.f) / 2.f * static_cast<float>(viewport.width) +
                                     static_cast<float>(viewport.left)),
                    static_cast<int>((-normalized.y + 1.f) / 2.f * static_cast<float>(viewport.height) +
                                     static_cast<float>(viewport.top)));
}

void RenderTarget::draw(const Drawable& drawable, const RenderStates& states)
{
    drawable.draw(*this, states);
}

bool RenderTarget::setActive(bool)
{
    return true;
}

void RenderTarget::initialize()
{
    const Vector2u size = getSize();
    defaultView.reset(FloatRect(0, 0, static_cast<float>(size.x), static_cast<float>(size.y)));
    view = defaultView;
}

void RenderTarget::resizePixels(Vector2u size)
{
    if (size == pixelSize && pixels->size() == std::size_t(size.x) * size.y * 4)
        return;
    pixelSize = size;
    pixels->assign(std::size_t(size.x) * size.y * 4, 0);
}

Image RenderTarget::copyPixels() const
{
    Image image;
    if (!pixels->empty())
        image.create(pixelSize.x, pixelSize.y, pixels->data());
    return image;
}

// The model transform first, then the view's projection, then the viewport, each in floats
// as OpenGL works them out.
RenderTarget::Corner RenderTarget::toWindow(const Vertex& vertex, const Transform& model, const IntRect& viewport) const
{
    const Vector2f world = model.transformPoint(vertex.position);
    const Vector2f clip = view.getTransform().transformPoint(world);
    const float halfWidth = static_cast<float>(viewport.width) / 2.f;
    const float halfHeight = static_cast<float>(viewport.height) / 2.f;
    const float bottom = static_cast<float>(static_cast<int>(pixelSize.y) - viewport.top - viewport.height);
    const float windowX = clip.x * halfWidth + (static_cast<float>(viewport.left) + halfWidth);
    const float windowUpY = clip.y * halfHeight + (bottom + halfHeight);
    Corner corner;
    corner.x = windowX;
    corner.y = static_cast<double>(pixelSize.y) - windowUpY;
    corner.fixedX = std::llround(corner.x * subpixelSteps);
    corner.fixedY = std::llround(corner.y * subpixelSteps);
    corner.u = vertex.texCoords.x;
    corner.v = vertex.texCoords.y;
    corner.color = vertex.color;
    return corner;
}

void RenderTarget::draw(const Vertex* vertices, std::size_t vertexCount, PrimitiveType type, const RenderStates& states)
{
    if (vertices == nullptr || vertexCount == 0 || pixels->empty())
        return;
    const IntRect viewport = getViewport(view);
    const Texture* texture = states.texture;
    if (texture != nullptr && texture->pixels.empty())
        texture = nullptr;
    std::vector<Corner> corners;
    corners.reserve(vertexCount);
    for (std::size_t i = 0; i < vertexCount; ++i) {
        Corner corner = toWindow(vertices[i], states.transform, viewport);
        if (texture != nullptr) {
            // SFML's texture matrix: pixels to 0..1, upside down for a render texture.
            const float width = static_cast<float>(texture->size.x);
            const float height = static_cast<float>(texture->size.y);
            corner.u = corner.u * (1.f / width);
            corner.v = texture->flipped ? corner.v * (-1.f / height) + 1.f : corner.v * (1.f / height);
        }
        corners.push_back(corner);
    }
    auto triangle = [&](std::size_t a, std::size_t b, std::size_t c) {
        drawTriangle(corners[a], corners[b], corners[c], texture, states.blendMode, viewport);
    };
    switch (type) {
    case Triangles:
        for (std::size_t i = 0; i + 2 < vertexCount; i += 3)
            triangle(i, i + 1, i + 2);
        break;
    case TriangleStrip:
        for (std::size_t i = 0; i + 2 < vertexCount; ++i)
            triangle(i, i + 1, i + 2);
        break;
    case TriangleFan:
        for (std::size_t i = 1; i + 1 < vertexCount; ++i)
            triangle(0, i, i + 1);
        break;
    case Quads:
        for (std::size_t i = 0; i + 3 < vertexCount; i += 4) {
            triangle(i, i + 1, i + 2);
            triangle(i, i + 2, i + 3);
        }
        break;
    default:
        // Points and lines: the game draws none.
        break;
    }
}

namespace {

// An edge's function, positive inside: twice the signed area of the edge and a point.
struct Edge {
    std::int64_t stepX;
    std::int64_t stepY;
    std::int64_t atStart;
    // Zero on the edge counts as inside only on a top or left edge.
    std::int64_t bias;

    Edge(std::int64_t ax, std::int64_t ay, std::int64_t bx, std::int64_t by, std::int64_t startX, std::int64_t startY)
        : stepX(-(by - ay)),
          stepY(bx - ax),
          atStart((bx - ax) * (startY - ay) - (by - ay) * (startX - ax))
    {
        const bool top = by == ay && bx > ax;
        const bool left = by < ay;
        bias = top || left ? 0 : -1;
    }
};

// A value across the triangle as a plane: value = base + perX * x + perY * y, in pixels.
struct Plane {
    double base;
    double perX;
    double perY;

    double at(double x, double y) const { return base + perX * x + perY * y; }
};

template <typename Value>
Plane planeOf(double x0, double y0, double x1, double y1, double x2, double y2, Value v0, Value v1, Value v2)
{
    const double area = (x1 - x0) * (y2 - y0) - (y1 - y0) * (x2 - x0);
    const double d1 = static_cast<double>(v1) - static_cast<double>(v0);
    const double d2 = static_cast<double>(v2) - static_cast<double>(v0);
    const double perX = (d1 * (y2 - y0) - d2 * (y1 - y0)) / area;
    const double perY = (d2 * (x1 - x0) - d1 * (x2 - x0)) / area;
    return {static_cast<double>(v0) - perX * x0 - perY * y0, perX, perY};
}

} // namespace

void RenderTarget::drawTriangle(const Corner& a, const Corner& b0, const Corner& c0, const Texture* texture,
                                const BlendMode& mode, const IntRect& viewport)
{
    // Turn the triangle so that its edges run clockwise on the picture (interior on the right).
    const std::int64_t area =
        (b0.fixedX - a.fixedX) * (c0.fixedY - a.fixedY) - (b0.fixedY - a.fixedY) * (c0.fixedX - a.fixedX);
    if (area == 0)
        return;
    const Corner& b = area > 0 ? b0 : c0;
    const Corner& c = area > 0 ? c0 : b0;

    const int left = std::max({viewport.left, 0, static_cast<int>(std::min({a.fixedX, b.fixedX, c.fixedX}) >> 8)});
    const int top = std::max({viewport.top, 0, static_cast<int>(std::min({a.fixedY, b.fixedY, c.fixedY}) >> 8)});
    const int right = std::min({viewport.left + viewport.width,
                                static_cast<int>(pixelSize.x),
                                static_cast<int>((std::max({a.fixedX, b.fixedX, c.fixedX}) >> 8) + 1)});
    const int bottom = std::min({viewport.top + viewport.height,
                                 static_cast<int>(pixelSize.y),
                                 static_cast<int>((std::max({a.fixedY, b.fixedY, c.fixedY}) >> 8) + 1)});
    if (left >= right || top >= bottom)
        return;

    // Edge functions at the centre of the first pixel of the box.
    const std::int64_t startX = std::int64_t(left) * 256 + 128;
    const std::int64_t startY = std::int64_t(top) * 256 + 128;
    Edge edges[3] = {Edge(a.fixedX, a.fixedY, b.fixedX, b.fixedY, startX, startY),
                     Edge(b.fixedX, b.fixedY, c.fixedX, c.fixedY, startX, startY),
                     Edge(c.fixedX, c.fixedY, a.fixedX, a.fixedY, startX, startY)};

    const bool flat = a.color == b.color && b.color == c.color;
    Plane colourPlanes[4];
    if (!flat) {
        const Uint8 Color::*channels[4] = {&Color::r, &Color::g, &Color::b, &Color::a};
        for (int channel = 0; channel < 4; ++channel)
            colourPlanes[channel] = planeOf(a.x,
                                            a.y,
                                            b.x,
                                            b.y,
                                            c.x,
                                            c.y,
                                            a.color.*channels[channel],
                                            b.color.*channels[channel],
                                            c.color.*channels[channel]);
    }
    Plane uPlane{};
    Plane vPlane{};
    if (texture != nullptr) {
        uPlane = planeOf(a.x, a.y, b.x, b.y, c.x, c.y, a.u, b.u, c.u);
        vPlane = planeOf(a.x, a.y, b.x, b.y, c.x, c.y, a.v, b.v, c.v);
    }

    for (int y = top; y < bottom; ++y) {
        const std::int64_t rows = y - top;
        std::int64_t e0 = edges[0].atStart + edges[0].stepY * rows * 256;
        std::int64_t e1 = edges[1].atStart + edges[1].stepY * rows * 256;
        std::int64_t e2 = edges[2].atStart + edges[2].stepY * rows * 256;
        const double centreY = y + 0.5;
        Uint8* pixel = pixels->data() + (std::size_t(y) * pixelSize.x + left) * 4;
        for (int x = left; x < right;
             ++x, pixel += 4, e0 += edges[0].stepX * 256, e1 += edges[1].stepX * 256, e2 += edges[2].stepX * 256) {
            if (e0 + edges[0].bias < 0 || e1 + edges[1].bias < 0 || e2 + edges[2].bias < 0)
                continue;
            const double centreX = x + 0.5;
            Color colour = a.color;
            if (!flat) {
                auto channel = [&](const Plane& plane) {
                    return static_cast<Uint8>(std::clamp(std::lround(plane.at(centreX, centreY)), 0L, 255L));
                };
                colour = Color(channel(colourPlanes[0]),
                               channel(colourPlanes[1]),
                               channel(colourPlanes[2]),
                               channel(colourPlanes[3]));
            }
            Uint8 fragment[4] = {colour.r, colour.g, colour.b, colour.a};
            if (texture != nullptr) {
                const float u = static_cast<float>(uPlane.at(centreX, centreY));
                const float v = static_cast<float>(vPlane.at(centreX, centreY));
                const int column = texelIndex(u, texture->size.x, texture->repeating);
                int row = texelIndex(v, texture->size.y, texture->repeating);
                if (texture->flipped)
                    row = static_cast<int>(texture->size.y) - 1 - row;
                const Uint8* texel = &texture->pixels[(std::size_t(row) * texture->size.x + column) * 4];
                for (int channel = 0; channel < 4; ++channel)
                    fragment[channel] = static_cast<Uint8>(scaled(texel[channel], fragment[channel]));
            }
            blend(fragment, pixel, mode);
        }
    }
}

} // namespace sf
