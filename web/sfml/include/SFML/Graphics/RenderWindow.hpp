#pragma once

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Window/Window.hpp>

namespace sf {

// The window the game draws in: its window side (opening, events, size, focus, display) is
// sf::Window's; its drawing side is a RenderTarget, a picture of the window's size in memory.
//
// What this asks of sf::Window (SFML/Window/Window.hpp):
// - `virtual Vector2u getSize() const;` the window's size in pixels;
// - `protected: virtual void onCreate();` and `virtual void onResize();`, called once the
//   window has been created (with its size known) and after each change of its size; here
//   they size the picture to the window and, as SFML does, set the default view;
// - `display()` shows the picture: it asks for it through the protected virtual
//   `const Uint8* windowPixels() const`, overridden here, which gives getSize().x * getSize().y
//   RGBA pixels, row after row from the top, or nullptr while there is none. sf::Window
//   declares it (returning nullptr) so that a bare Window shows nothing.
class RenderWindow : public Window, public RenderTarget {
public:
    RenderWindow();
    RenderWindow(VideoMode mode, const String& title, Uint32 style = Style::Default,
                 const ContextSettings& settings = ContextSettings());
    ~RenderWindow() override;

    Vector2u getSize() const override;
    bool setActive(bool active = true) override;

    // The picture as it stands, as SFML's deprecated capture gives it.
    Image capture() const;

protected:
    void onCreate() override;
    void onResize() override;
    const Uint8* windowPixels() const override;
};

} // namespace sf
