#include "PageEvents.hpp"

#include "KeyCodes.hpp"

#include <SFML/Window/Page.hpp>

#include <array>
#include <cmath>
#include <cstring>
#include <deque>
#include <emscripten.h>
#include <emscripten/html5.h>

namespace sf {
namespace priv {

namespace {

// A gamepad as the window's events give it: buttons and axes numbered as Linux numbers an
// Xbox pad's, axes from -100 to 100.
struct Pad {
    bool connected = false;
    std::array<bool, Joystick::ButtonCount> buttons{};
    std::array<float, Joystick::AxisCount> axes{};
};

struct Page {
    bool listening = false;
    bool windowOpen = false;
    std::deque<Event> events;
    std::array<bool, Keyboard::KeyCount> keysDown{};
    bool focused = true;
    Vector2u size;
    bool wantsFullscreen = false;
    std::array<Pad, Joystick::Count> pads;
};

Page page;

// SFML reports a stick's move only past this much, as its own threshold does.
constexpr float axisThreshold = 0.1f;

// The standard layout's buttons as Linux numbers an Xbox pad's: A, B, X, Y, the shoulders,
// Back, Start, the guide button and the sticks' clicks. The triggers (6, 7) are axes Z and R
// there, and the D-pad (12 to 15) the POV axes.
constexpr int standardToButton[17] = {0, 1, 2, 3, 4, 5, -1, -1, 6, 7, 9, 10, -1, -1, -1, -1, 8};

Event::KeyEvent keyEventOf(Keyboard::Key key, const EmscriptenKeyboardEvent& browser)
{
    Event::KeyEvent event;
    event.code = key;
    event.alt = browser.altKey;
    event.control = browser.ctrlKey;
    event.shift = browser.shiftKey;
    event.system = browser.metaKey;
    return event;
}

EM_BOOL onKey(int type, const EmscriptenKeyboardEvent* browser, void*)
{
    const Keyboard::Key key = keyOfCode(browser->code);
    if (key == Keyboard::Unknown || !page.windowOpen)
        return EM_FALSE;
    Event event;
    event.type = type == EMSCRIPTEN_EVENT_KEYDOWN ? Event::KeyPressed : Event::KeyReleased;
    event.key = keyEventOf(key, *browser);
    page.keysDown[static_cast<std::size_t>(key)] = event.type == Event::KeyPressed;
    page.events.push_back(event);
    return browserKeepsKey(key, browser->ctrlKey || browser->altKey || browser->metaKey) ? EM_FALSE : EM_TRUE;
}

// The page has the keyboard while its tab shows and its browser window is in front.
void followFocus(bool focused)
{
    if (focused == page.focused)
        return;
    page.focused = focused;
    // Keys let go elsewhere never tell the page: none counts as held any more.
    if (!focused)
        page.keysDown.fill(false);
    if (!page.windowOpen)
        return;
    Event event;
    event.type = focused ? Event::GainedFocus : Event::LostFocus;
    page.events.push_back(event);
}

bool documentFocused()
{
    return EM_ASM_INT({ return document.hasFocus() && !document.hidden ? 1 : 0; }) != 0;
}

EM_BOOL onFocus(int type, const EmscriptenFocusEvent*, void*)
{
    followFocus(type == EMSCRIPTEN_EVENT_FOCUS && documentFocused());
    return EM_FALSE;
}

EM_BOOL onVisibility(int, const EmscriptenVisibilityChangeEvent* visibility, void*)
{
    followFocus(!visibility->hidden && documentFocused());
    return EM_FALSE;
}

// The browser left fullscreen by itself (Escape): the game hears F11, as if the player pressed
// it, so that its window and its setting follow.
EM_BOOL onFullscreenChange(int, const EmscriptenFullscreenChangeEvent* change, void*)
{
    if (change->isFullscreen || !page.wantsFullscreen)
        return EM_FALSE;
    page.wantsFullscreen = false;
    Event event;
    event.key = Event::KeyEvent{Keyboard::F11, false, false, false, false};
    event.type = Event::KeyPressed;
    page.events.push_back(event);
    event.type = Event::KeyReleased;
    page.events.push_back(event);
    return EM_FALSE;
}

void push(Event::EventType type, unsigned int pad, unsigned int button)
{
    Event event;
    event.type = type;
    event.joystickButton = Event::JoystickButtonEvent{pad, button};
    page.events.push_back(event);
}

// The browser's pad in the window's layout.
Pad padOf(const EmscriptenGamepadEvent& browser)
{
    Pad pad;
    pad.connected = true;
    const bool standard = std::strcmp(browser.mapping, "standard") == 0;
    const auto pressed = [&browser](int index) {
        return index < browser.numButtons && browser.digitalButton[index];
    };
    const auto axis = [&browser](int index) {
        return index < browser.numAxes ? static_cast<float>(browser.axis[index] * 100.0) : 0.f;
    };
    if (!standard) {
        for (int index = 0; index < browser.numButtons && index < Joystick::ButtonCount; ++index)
            pad.buttons[static_cast<std::size_t>(index)] = browser.digitalButton[index];
        for (int index = 0; index < browser.numAxes && index < Joystick::AxisCount; ++index)
            pad.axes[static_cast<std::size_t>(index)] = axis(index);
        return pad;
    }
    for (int index = 0; index < 17; ++index) {
        if (standardToButton[index] >= 0)
            pad.buttons[static_cast<std::size_t>(standardToButton[index])] = pressed(index);
    }
    const auto trigger = [&browser](int index) {
        return index < browser.numButtons ? static_cast<float>(browser.analogButton[index] * 200.0 - 100.0) : -100.f;
    };
    pad.axes[Joystick::X] = axis(0);
    pad.axes[Joystick::Y] = axis(1);
    pad.axes[Joystick::U] = axis(2);
    pad.axes[Joystick::V] = axis(3);
    pad.axes[Joystick::Z] = trigger(6);
    pad.axes[Joystick::R] = trigger(7);
    // Up is negative, as Linux reports the D-pad.
    pad.axes[Joystick::PovX] = (pressed(15) ? 100.f : 0.f) - (pressed(14) ? 100.f : 0.f);
    pad.axes[Joystick::PovY] = (pressed(13) ? 100.f : 0.f) - (pressed(12) ? 100.f : 0.f);
    return pad;
}

// The changes since the last sample, as events; a stick's move under the threshold waits until
// it adds up to one.
void comparePads(unsigned int index, Pad now)
{
    Pad& before = page.pads[index];
    if (now.connected != before.connected) {
        Event event;
        event.type = now.connected ? Event::JoystickConnected : Event::JoystickDisconnected;
        event.joystickConnect.joystickId = index;
        page.events.push_back(event);
    }
    for (unsigned int button = 0; button < Joystick::ButtonCount; ++button) {
        if (now.buttons[button] != before.buttons[button])
            push(now.buttons[button] ? Event::JoystickButtonPressed : Event::JoystickButtonReleased, index, button);
    }
    for (unsigned int axis = 0; axis < Joystick::AxisCount; ++axis) {
        if (std::fabs(now.axes[axis] - before.axes[axis]) < axisThreshold) {
            now.axes[axis] = before.axes[axis];
            continue;
        }
        Event event;
        event.type = Event::JoystickMoved;
        event.joystickMove = Event::JoystickMoveEvent{index, static_cast<Joystick::Axis>(axis), now.axes[axis]};
        page.events.push_back(event);
    }
    before = now;
}

void samplePads()
{
    if (emscripten_sample_gamepad_data() != EMSCRIPTEN_RESULT_SUCCESS)
        return;
    const int count = emscripten_get_num_gamepads();
    for (unsigned int index = 0; index < Joystick::Count; ++index) {
        EmscriptenGamepadEvent browser;
        Pad now;
        if (static_cast<int>(index) < count &&
            emscripten_get_gamepad_status(static_cast<int>(index), &browser) == EMSCRIPTEN_RESULT_SUCCESS &&
            browser.connected)
            now = padOf(browser);
        comparePads(index, now);
    }
}

void followSize()
{
    const Vector2u now = pageAreaSize();
    if (now == page.size || now.x == 0 || now.y == 0)
        return;
    page.size = now;
    Event event;
    event.type = Event::Resized;
    event.size = Event::SizeEvent{now.x, now.y};
    page.events.push_back(event);
}

} // namespace

void listenToPage()
{
    if (page.listening)
        return;
    page.listening = true;
    page.focused = documentFocused();
    page.size = pageAreaSize();
    emscripten_set_keydown_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, onKey);
    emscripten_set_keyup_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, onKey);
    emscripten_set_blur_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onFocus);
    emscripten_set_focus_callback(EMSCRIPTEN_EVENT_TARGET_WINDOW, nullptr, EM_TRUE, onFocus);
    emscripten_set_visibilitychange_callback(nullptr, EM_TRUE, onVisibility);
    emscripten_set_fullscreenchange_callback(EMSCRIPTEN_EVENT_TARGET_DOCUMENT, nullptr, EM_TRUE, onFullscreenChange);
}

void setWindowOpen(bool open)
{
    if (open && !page.windowOpen) {
        page.events.clear();
        page.size = pageAreaSize();
    }
    page.windowOpen = open;
}

bool nextPageEvent(Event& event)
{
    if (page.events.empty()) {
        followSize();
        samplePads();
    }
    if (page.events.empty())
        return false;
    event = page.events.front();
    page.events.pop_front();
    return true;
}

Vector2u pageAreaSize()
{
    const int width = EM_ASM_INT({
        var area = Module['gameArea'];
        return area ? Math.round(area.clientWidth * (window.devicePixelRatio || 1)) : 0;
    });
    const int height = EM_ASM_INT({
        var area = Module['gameArea'];
        return area ? Math.round(area.clientHeight * (window.devicePixelRatio || 1)) : 0;
    });
    return Vector2u(static_cast<unsigned int>(width > 0 ? width : 1280),
                    static_cast<unsigned int>(height > 0 ? height : 768));
}

Vector2u screenSize()
{
    const int width = EM_ASM_INT({ return Math.round(screen.width * (window.devicePixelRatio || 1)); });
    const int height = EM_ASM_INT({ return Math.round(screen.height * (window.devicePixelRatio || 1)); });
    return Vector2u(static_cast<unsigned int>(width), static_cast<unsigned int>(height));
}

bool pageHasFocus()
{
    return page.focused;
}

bool keyIsDown(Keyboard::Key key)
{
    return key > Keyboard::Unknown && key < Keyboard::KeyCount && page.keysDown[static_cast<std::size_t>(key)];
}

void askFullscreen(bool fullscreen)
{
    page.wantsFullscreen = fullscreen;
    // The page asks the browser, now if the player's last key still allows it, else at the
    // next key or click.
    EM_ASM(
        {
            if (Module['setFullscreen'])
                Module['setFullscreen']($0 != 0);
        },
        fullscreen ? 1 : 0);
}

bool padConnected(unsigned int pad)
{
    return pad < Joystick::Count && page.pads[pad].connected;
}

bool padButton(unsigned int pad, unsigned int button)
{
    return pad < Joystick::Count && button < Joystick::ButtonCount && page.pads[pad].buttons[button];
}

float padAxis(unsigned int pad, Joystick::Axis axis)
{
    return pad < Joystick::Count && static_cast<unsigned int>(axis) < Joystick::AxisCount ? page.pads[pad].axes[axis]
                                                                                          : 0.f;
}

void showOnPage(const Uint8* rgba, unsigned int width, unsigned int height)
{
    // A fresh view of the memory each time: it may have grown since.
    EM_ASM(
        {
            var canvas = Module['canvas'];
            if (!canvas)
                return;
            if (canvas.width != $1 || canvas.height != $2) {
                canvas.width = $1;
                canvas.height = $2;
                canvas.gameContext = null;
            }
            if (!canvas.gameContext)
                canvas.gameContext = canvas.getContext('2d', {alpha: false});
            var pixels = new Uint8ClampedArray(HEAPU8.buffer, $0, $1 * $2 * 4);
            canvas.gameContext.putImageData(new ImageData(pixels, $1, $2), 0, 0);
        },
        rgba,
        width,
        height);
}

} // namespace priv
} // namespace sf
