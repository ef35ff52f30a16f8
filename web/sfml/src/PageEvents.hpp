#pragma once

#include <SFML/System/Vector2.hpp>
#include <SFML/Window/Event.hpp>

// What the page tells the window stand-in: its keys, focus, gamepads, size and fullscreen,
// gathered from the browser's events as they come and handed out in order.
namespace sf {
namespace priv {

// Starts listening to the page, once.
void listenToPage();
// Whether a window is open to hear the page: while none is, the page's keys are its own, and
// the window opened next hears only what comes after.
void setWindowOpen(bool open);
// The next event: the page's queued ones first, then a change of size or of a gamepad.
bool nextPageEvent(Event& event);
// The picture area's size in the screen's pixels (CSS pixels times devicePixelRatio).
Vector2u pageAreaSize();
// The screen's size in its pixels.
Vector2u screenSize();
bool pageHasFocus();
bool keyIsDown(Keyboard::Key key);
// Asks the page to show the game fullscreen or not.
void askFullscreen(bool fullscreen);
// The gamepads as last sampled, in the layout the events give.
bool padConnected(unsigned int pad);
bool padButton(unsigned int pad, unsigned int button);
float padAxis(unsigned int pad, Joystick::Axis axis);

} // namespace priv
} // namespace sf
