#pragma once

#include <SFML/Graphics/BlendMode.hpp>
#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/PrimitiveType.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/RenderStates.hpp>
#include <SFML/Graphics/Transform.hpp>
#include <SFML/Graphics/Vertex.hpp>
#include <SFML/Graphics/View.hpp>
#include <SFML/System/NonCopyable.hpp>
#include <vector>

namespace sf {

class Drawable;
namespace raster {
struct Corner;
}

// Draws in software into RGBA pixels in memory, row after row from the top, as OpenGL on
// Mesa's software rasteriser draws SFML's calls: pixel centres at half pixels, the top-left
// rule on triangle edges, the nearest texel, and llvmpipe's 8-bit arithmetic.
class RenderTarget : NonCopyable {
public:
    virtual ~RenderTarget();

    void clear(const Color& color = Color(0, 0, 0, 255));
    void setView(const View& view);
    const View& getView() const { return view; }
    const View& getDefaultView() const { return defaultView; }
    IntRect getViewport(const View& view) const;
    Vector2f mapPixelToCoords(const Vector2i& point) const;
    Vector2f mapPixelToCoords(const Vector2i& point, const View& view) const;
    Vector2i mapCoordsToPixel(const Vector2f& point) const;
    Vector2i mapCoordsToPixel(const Vector2f& point, const View& view) const;

    void draw(const Drawable& drawable, const RenderStates& states = RenderStates::Default);
    void draw(const Vertex* vertices, std::size_t vertexCount, PrimitiveType type,
              const RenderStates& states = RenderStates::Default);

    virtual Vector2u getSize() const = 0;
    virtual bool setActive(bool active = true);
    void pushGLStates() { }
    void popGLStates() { }
    void resetGLStates() { }

protected:
    RenderTarget();
    // Sets the default view, and the view, to the target's size.
    void initialize();
    // Sizes the picture (cleared to transparent black when its size changes).
    void resizePixels(Vector2u size);
    // Draws into the given pixels from now on (a render texture's own) instead of the target's.
    void drawInto(std::vector<Uint8>& buffer) { pixels = &buffer; }
    const Uint8* pixelData() const { return pixels->empty() ? nullptr : pixels->data(); }
    Image copyPixels() const;

private:
    // A vertex through the transform, the view and the viewport, onto the picture.
    raster::Corner toWindow(const Vertex& vertex, const Transform& model, const IntRect& viewport) const;

    View defaultView;
    View view;
    Vector2u pixelSize;
    std::vector<Uint8> ownPixels;
    std::vector<Uint8>* pixels = &ownPixels;
};

} // namespace sf
