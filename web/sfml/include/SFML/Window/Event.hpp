/*
 * Carries one window event as a type tag and a union holding that type's data. The page's
 * callbacks and samplers set type, fill the matching member and queue the event; pollEvent's
 * caller must look at type before reading the union. Focus changes set no member at all, so
 * nothing there may be read for them.
 */
#pragma once

#include <SFML/Config.hpp>
#include <SFML/Window/Joystick.hpp>
#include <SFML/Window/Keyboard.hpp>
#include <SFML/Window/Mouse.hpp>

namespace sf {

// A window event, laid out as SFML 2.5's.
class Event {
public:
    struct SizeEvent {
        unsigned int width;
        unsigned int height;
    };

    struct KeyEvent {
        Keyboard::Key code;
        bool alt;
        bool control;
        bool shift;
        bool system;
    };

    struct TextEvent {
        Uint32 unicode;
    };

    struct MouseMoveEvent {
        int x;
        int y;
    };

    struct MouseButtonEvent {
        Mouse::Button button;
        int x;
        int y;
    };

    struct MouseWheelEvent {
        int delta;
        int x;
        int y;
    };

    struct MouseWheelScrollEvent {
        Mouse::Wheel wheel;
        float delta;
        int x;
        int y;
    };

    struct JoystickConnectEvent {
        unsigned int joystickId;
    };

    struct JoystickMoveEvent {
        unsigned int joystickId;
        Joystick::Axis axis;
        // From -100 to 100 as the page's pads give it, with 0 as the middle of a stick.
        float position;
    };

    struct JoystickButtonEvent {
        unsigned int joystickId;
        unsigned int button;
    };

    struct TouchEvent {
        unsigned int finger;
        int x;
        int y;
    };

    enum EventType {
        Closed,
        Resized,
        LostFocus,
        GainedFocus,
        TextEntered,
        KeyPressed,
        KeyReleased,
        MouseWheelMoved,
        MouseWheelScrolled,
        MouseButtonPressed,
        MouseButtonReleased,
        MouseMoved,
        MouseEntered,
        MouseLeft,
        JoystickButtonPressed,
        JoystickButtonReleased,
        JoystickMoved,
        JoystickConnected,
        JoystickDisconnected,
        TouchBegan,
        TouchMoved,
        TouchEnded,
        SensorChanged,
        // Must stay last: its value, 23, is the number of event types before it.
        Count
    };

    EventType type;

    // The members share the same storage, so writing one overwrites the others. Key presses and
    // releases both use key; connecting and disconnecting both use joystickConnect.
    union {
        SizeEvent size;
        KeyEvent key;
        TextEvent text;
        MouseMoveEvent mouseMove;
        MouseButtonEvent mouseButton;
        MouseWheelEvent mouseWheel;
        MouseWheelScrollEvent mouseWheelScroll;
        JoystickMoveEvent joystickMove;
        JoystickButtonEvent joystickButton;
        JoystickConnectEvent joystickConnect;
        TouchEvent touch;
    };
};

} // namespace sf
