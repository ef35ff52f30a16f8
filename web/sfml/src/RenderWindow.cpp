#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Texture.hpp>

namespace sf {

RenderWindow::RenderWindow() = default;

RenderWindow::RenderWindow(VideoMode mode, const String& title, Uint32 style, const ContextSettings& settings)
{
    // Window's own constructor would call onCreate before this side exists: create here.
    create(mode, title, style, settings);
}

RenderWindow::~RenderWindow() = default;

Vector2u RenderWindow::getSize() const
{
    return Window::getSize();
}

bool RenderWindow::setActive(bool)
{
    return true;
}

Image RenderWindow::capture() const
{
    return copyPixels();
}

void RenderWindow::onCreate()
{
    resizePixels(getSize());
    RenderTarget::initialize();
}

void RenderWindow::onResize()
{
    // SFML keeps the view on a resize; the game sets its own.
    resizePixels(getSize());
}

const Uint8* RenderWindow::windowPixels() const
{
    return pixelData();
}

// Here rather than with the texture's other sources: only a drawing window has a picture.
void Texture::update(const Window& window)
{
    update(window, 0, 0);
}

void Texture::update(const Window& window, unsigned int x, unsigned int y)
{
    if (const auto* drawing = dynamic_cast<const RenderWindow*>(&window))
        update(drawing->capture(), x, y);
}

} // namespace sf
