#include "PageEvents.hpp"

#include <SFML/Window/Page.hpp>
#include <SFML/Window/Window.hpp>

namespace sf {

Window::Window() = default;

Window::Window(VideoMode mode, const String& title, Uint32 style, const ContextSettings& settings)
{
    create(mode, title, style, settings);
}

Window::~Window()
{
    close();
}

// The page's area is the window whatever size is asked: the page gives the size, and the
// game fits its picture to it.
void Window::create(VideoMode, const String&, Uint32 style, const ContextSettings& asked)
{
    priv::listenToPage();
    priv::setWindowOpen(true);
    settings = asked;
    size = priv::pageAreaSize();
    open = true;
    priv::askFullscreen((style & Style::Fullscreen) != 0);
    onCreate();
}

void Window::close()
{
    if (open)
        priv::setWindowOpen(false);
    open = false;
}

bool Window::isOpen() const
{
    return open;
}

const ContextSettings& Window::getSettings() const
{
    return settings;
}

bool Window::pollEvent(Event& event)
{
    if (!open || !priv::nextPageEvent(event))
        return false;
    if (event.type == Event::Resized) {
        size = Vector2u(event.size.width, event.size.height);
        onResize();
    }
    return true;
}

Vector2i Window::getPosition() const
{
    return Vector2i(0, 0);
}

// The page places the picture: a window can't move or take another size of its own.
void Window::setPosition(const Vector2i&) { }
void Window::setSize(const Vector2u&) { }
void Window::setTitle(const String&) { }
void Window::setIcon(unsigned int, unsigned int, const Uint8*) { }
void Window::setVisible(bool) { }
void Window::setVerticalSyncEnabled(bool) { }
void Window::setMouseCursorVisible(bool) { }
void Window::setKeyRepeatEnabled(bool) { }
void Window::setFramerateLimit(unsigned int) { }
void Window::requestFocus() { }

Vector2u Window::getSize() const
{
    return size;
}

bool Window::setActive(bool) const
{
    return true;
}

bool Window::hasFocus() const
{
    return priv::pageHasFocus();
}

void Window::display()
{
    const Uint8* pixels = windowPixels();
    if (open && pixels != nullptr)
        priv::showOnPage(pixels, getSize().x, getSize().y);
}

} // namespace sf
