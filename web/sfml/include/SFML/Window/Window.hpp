#pragma once

#include <SFML/Config.hpp>
#include <SFML/System/NonCopyable.hpp>
#include <SFML/System/String.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/ContextSettings.hpp>
#include <SFML/Window/Event.hpp>
#include <SFML/Window/VideoMode.hpp>
#include <SFML/Window/WindowStyle.hpp>

namespace sf {

// The page's picture area as the game's window: its size is the area's, in the screen's pixels,
// its events are the page's keys, focus and gamepads, and fullscreen is the page's. There is one
// page, so every Window stands for the same area; only an open one hears its events.
class Window : NonCopyable {
public:
    Window();
    Window(VideoMode mode, const String& title, Uint32 style = Style::Default,
           const ContextSettings& settings = ContextSettings());
    virtual ~Window();

    // Opens the window on the page; Style::Fullscreen asks the page for fullscreen, any other
    // style leaves it.
    void create(VideoMode mode, const String& title, Uint32 style = Style::Default,
                const ContextSettings& settings = ContextSettings());
    void close();
    bool isOpen() const;
    const ContextSettings& getSettings() const;

    // The next event the page gave, the gamepads sampled, or a change of the area's size.
    bool pollEvent(Event& event);

    Vector2i getPosition() const;
    void setPosition(const Vector2i& position);
    virtual Vector2u getSize() const;
    void setSize(const Vector2u& size);
    void setTitle(const String& title);
    void setIcon(unsigned int width, unsigned int height, const Uint8* pixels);
    void setVisible(bool visible);
    void setVerticalSyncEnabled(bool enabled);
    void setMouseCursorVisible(bool visible);
    void setKeyRepeatEnabled(bool enabled);
    void setFramerateLimit(unsigned int limit);
    bool setActive(bool active = true) const;
    void requestFocus();
    // Whether the page has the keyboard: its tab shown and its browser window in front.
    bool hasFocus() const;
    // Shows the drawing window's picture on the page's canvas.
    void display();

protected:
    // For the drawing window: called once the window is open and whenever its size changes.
    virtual void onCreate() { }
    virtual void onResize() { }
    // The picture display() shows: getSize().x * getSize().y RGBA pixels, rows from the top, or
    // nullptr while there is none (a bare Window draws nothing).
    virtual const Uint8* windowPixels() const { return nullptr; }

private:
    bool open = false;
    ContextSettings settings;
    Vector2u size;
};

} // namespace sf
