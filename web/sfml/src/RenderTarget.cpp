/*
 * Draws vertices into an RGBA pixel buffer in memory and converts between view coordinates and
 * target pixels. A draw takes each vertex through the model transform, the view and the viewport,
 * scales its texture coordinates, then cuts the primitive into triangles for raster::fillTriangle,
 * which clips and blends them. The buffer and pixelSize change together in resizePixels, and until
 * the buffer has pixels a draw does nothing.
 */
#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>

#include "Raster.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace sf {

namespace {

// Vertex positions are snapped to this many steps per pixel, as llvmpipe's rasteriser does.
constexpr double subpixelSteps = 256;

} // namespace

RenderTarget::RenderTarget() = default;

RenderTarget::~RenderTarget() = default;

// Overwrites the whole buffer, alpha included, without blending and whatever the view's viewport
// is.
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
    // Adding 0.5 before the cast rounds to the nearest pixel: half of a 101-pixel width is 50.5,
    // which becomes 51.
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
    // Undoes the viewport first, to -1..1 with y up: in an 800-pixel-wide viewport at left 0, x =
    // 200 gives -1 + 400 / 800 = -0.5. The viewport's width and height must not be zero, as both
    // divide here.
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
    // The cast cuts towards zero, so 10.9 gives pixel 10, and -0.5 gives 0.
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

// Replaces the current view as well as the default one, so a view set before this call is lost,
// and getSize() must already give the new size.
void RenderTarget::initialize()
{
    const Vector2u size = getSize();
    defaultView.reset(FloatRect(0, 0, static_cast<float>(size.x), static_cast<float>(size.y)));
    view = defaultView;
}

void RenderTarget::resizePixels(Vector2u size)
{
    // The same size keeps the picture. The buffer's length is checked too, so one that does not
    // fit pixelSize is still rebuilt.
    if (size == pixelSize && pixels->size() == std::size_t(size.x) * size.y * 4)
        return;
    pixelSize = size;
    // Every byte is set to 0, so a new size leaves only transparent black.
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
raster::Corner RenderTarget::toWindow(const Vertex& vertex, const Transform& model, const IntRect& viewport) const
{
    const Vector2f world = model.transformPoint(vertex.position);
    const Vector2f clip = view.getTransform().transformPoint(world);
    const float halfWidth = static_cast<float>(viewport.width) / 2.f;
    const float halfHeight = static_cast<float>(viewport.height) / 2.f;
    // OpenGL measures a viewport from the bottom: on a target 600 high, top 50 and height 400 give
    // 600 - 50 - 400 = 150.
    const float bottom = static_cast<float>(static_cast<int>(pixelSize.y) - viewport.top - viewport.height);
    const float windowX = clip.x * halfWidth + (static_cast<float>(viewport.left) + halfWidth);
    const float windowUpY = clip.y * halfHeight + (bottom + halfHeight);
    raster::Corner corner;
    corner.x = windowX;
    corner.y = static_cast<double>(pixelSize.y) - windowUpY;
    // Coverage is worked out from these whole steps, colour and texture planes from x and y: 10.3
    // becomes 2637, from 2636.8.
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
    // A texture without pixels counts as none, so the vertex colours are drawn alone and no texel
    // is looked up in an empty buffer.
    if (texture != nullptr && texture->pixels.empty())
        texture = nullptr;
    std::vector<raster::Corner> corners;
    corners.reserve(vertexCount);
    for (std::size_t i = 0; i < vertexCount; ++i) {
        raster::Corner corner = toWindow(vertices[i], states.transform, viewport);
        if (texture != nullptr) {
            // SFML's texture matrix: pixels to 0..1, upside down for a render texture.
            const float width = static_cast<float>(texture->size.x);
            const float height = static_cast<float>(texture->size.y);
            corner.u = corner.u * (1.f / width);
            // With a height of 64, v = 16 becomes 0.25, which picks row 16. Flipped it becomes
            // 0.75, row 48 from the other end, which the rasteriser turns back into 63 - 48 = 15.
            corner.v = texture->flipped ? corner.v * (-1.f / height) + 1.f : corner.v * (1.f / height);
        }
        corners.push_back(corner);
    }
    raster::Texels texels{};
    if (texture != nullptr)
        texels = {texture->pixels.data(), texture->size.x, texture->size.y, texture->flipped, texture->repeating};
    // The viewport also serves as the clip box, so a triangle reaching past it is cut there.
    const raster::Canvas canvas{pixels->data(), pixelSize.x, pixelSize.y, viewport};
    // The order of the three corners does not matter: fillTriangle turns the triangle as it needs
    // and skips one without area.
    auto triangle = [&](std::size_t a, std::size_t b, std::size_t c) {
        raster::fillTriangle(canvas, corners[a], corners[b], corners[c], texture ? &texels : nullptr, states.blendMode);
    };
    switch (type) {
    case Triangles:
        // Vertices left over after the last full three are ignored. Adding to i, rather than
        // subtracting from the unsigned count, keeps a count of 1 from wrapping round.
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
        // Both halves share the diagonal from the first to the third corner; the top-left rule
        // gives a pixel centre on it to one half only, so a translucent quad shows no seam.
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

} // namespace sf
