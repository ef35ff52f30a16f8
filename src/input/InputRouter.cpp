#include "input/InputRouter.hpp"

#include "input/KeyEvent.hpp"

#include <SFML/Window/Keyboard.hpp>
#include <cmath>

namespace mog {

namespace {

// F11 and M belong to the window, not to the screens.
bool isWindowKey(const sf::Event& event)
{
    return isKnownKeyEvent(event) && (event.key.code == sf::Keyboard::F11 || event.key.code == sf::Keyboard::M);
}

} // namespace

InputRouter::InputRouter()
    : keyIsDown([](sf::Keyboard::Key key) { return sf::Keyboard::isKeyPressed(key); }),
      onAMenu([] { return false; })
{
}

bool InputRouter::isPlayerInput(const sf::Event& event)
{
    switch (event.type) {
    case sf::Event::KeyPressed:
    case sf::Event::KeyReleased:
    case sf::Event::JoystickButtonPressed:
    case sf::Event::JoystickButtonReleased:
        return true;
    case sf::Event::JoystickMoved:
        return std::abs(event.joystickMove.position) >= GamepadMapper::deadZone;
    default:
        return false;
    }
}

RoutedInput InputRouter::bind(const Bindings<sf::Keyboard::Key>& keys, const Bindings<unsigned>& buttons,
                              const KeyOwner& screen)
{
    RoutedInput routed;
    gamepad.buttonKeys = GamepadMapper::buttonKeysFor(buttons);
    if (keys == boundKeys)
        return routed;
    // Under the new keys a held key's repeats would act as another action's, and its release
    // would let go of a key it never pressed.
    routed = letGoOfKeysDown(screen);
    boundKeys = keys;
    keyBindings = KeyBindings(keys);
    return routed;
}

RoutedInput InputRouter::route(const sf::Event& event, const KeyOwner& screen)
{
    RoutedInput routed;
    routed.playerActed = isPlayerInput(event);
    if (event.type == sf::Event::LostFocus)
        loseFocus(screen, routed);
    else if (event.type == sf::Event::GainedFocus)
        gainFocus();
    if (heldOutside(event))
        return routed;
    const std::vector<sf::Event> keys = gamepad.translate(event);
    for (const sf::Event& key : keys)
        pass(key, screen, routed);
    sf::Event translated = event;
    if (keys.empty() && keyBindings.translate(translated, onAMenu()) && !halfOfARepeat(event, translated, screen))
        pass(translated, screen, routed);
    return routed;
}

RoutedInput InputRouter::repeatArrows(sf::Time elapsed, const KeyOwner& screen)
{
    RoutedInput routed;
    for (const sf::Event& key : gamepad.repeatArrows(elapsed))
        pass(key, screen, routed);
    return routed;
}

RoutedInput InputRouter::stepRun(const KeyOwner& screen)
{
    RoutedInput routed;
    toScreen(tappedKeys.stepRun(), screen, routed);
    return routed;
}

void InputRouter::disownHeldKeys()
{
    heldKeys.disownAll();
}

void InputRouter::handHeldKeys(const KeyOwner& from, const KeyOwner& to)
{
    heldKeys.handOver(from, to);
}

RoutedInput InputRouter::letGoOfKeysDown(const KeyOwner& screen)
{
    for (std::size_t key = 0; key < outsideUntilUp.size(); ++key)
        outsideUntilUp[key] = outsideUntilUp[key] || keyBindings.held[key];
    keyBindings.letGoOfAll();
    tappedKeys.letGoOfAll();
    windowKeysDown.fill(false);
    RoutedInput routed;
    routed.screenEvents = heldKeys.releaseAll(screen);
    return routed;
}

void InputRouter::keepOutsideUntilUp(const sf::Event& event)
{
    if (isKnownKeyEvent(event))
        outsideUntilUp[static_cast<std::size_t>(event.key.code)] = true;
}

// The releases of the keys held now will go to another window: the screen gets them here.
void InputRouter::loseFocus(const KeyOwner& screen, RoutedInput& routed)
{
    focused = false;
    for (std::size_t key = 0; key < downAtLoss.size(); ++key)
        downAtLoss[key] = keyBindings.held[key] || outsideUntilUp[key];
    keyBindings.letGoOfAll();
    tappedKeys.letGoOfAll();
    windowKeysDown.fill(false);
    routed.screenEvents = heldKeys.releaseAll(screen);
}

// A key held in another window as the focus comes back sends presses here that look new: its
// auto-repeats. The keyboard is asked which keys are down. A gain with no loss before it (a
// keyboard grab let go) would find the game's own keys down: those stay the game's.
void InputRouter::gainFocus()
{
    if (focused)
        return;
    focused = true;
    for (std::size_t key = 0; key < outsideUntilUp.size(); ++key)
        outsideUntilUp[key] = keyIsDown(static_cast<sf::Keyboard::Key>(key));
    markHeldThroughWaiting();
}

// On a busy machine the gain may be handled long after it came, and the keyboard then tells
// how the keys are after the events waiting behind it. A key held in from another window may
// be up by now while its auto-repeats still wait, looking like new presses; a key pressed since
// the gain is down now, though it was up when the focus came back. So the waiting events decide,
// up to each key's first release: more than one press, or the release alone, is a key that was
// down when the focus came back; a single press is one made since, held or let go, unless the
// key was down when the focus went (its first auto-repeat).
void InputRouter::markHeldThroughWaiting()
{
    std::array<int, sf::Keyboard::KeyCount> presses{};
    std::array<bool, sf::Keyboard::KeyCount> released{};
    for (const sf::Event& event : waiting) {
        if (event.type == sf::Event::LostFocus)
            break;
        if (!isKnownKeyEvent(event))
            continue;
        const auto key = static_cast<std::size_t>(event.key.code);
        if (released[key])
            continue;
        if (event.type == sf::Event::KeyReleased)
            released[key] = true;
        else
            ++presses[key];
    }
    for (std::size_t key = 0; key < outsideUntilUp.size(); ++key) {
        if (presses[key] > 1 || (released[key] && presses[key] == 0))
            outsideUntilUp[key] = true;
        else if (presses[key] == 1 && !downAtLoss[key])
            outsideUntilUp[key] = false;
    }
}

// Whether the event is a key's that belongs to no screen until it is let go; its release ends
// that, unless the keyboard still holds the key (halfOfARepeat).
bool InputRouter::heldOutside(const sf::Event& event)
{
    if (!isKnownKeyEvent(event))
        return false;
    bool& outside = outsideUntilUp[static_cast<std::size_t>(event.key.code)];
    const bool before = outside;
    if (event.type == sf::Event::KeyReleased && before && !keyIsDown(event.key.code))
        outside = false;
    return before;
}

// The window system repeats a held key as a release and a press at once, and the window drops
// the release only when it sees the press come with it. On a busy machine the two may come a
// moment apart, and the window hands on a release while the key is still held. Such a release
// of a key that went down on another screen would let the next repeat act here as a new press:
// it is no release while the keyboard says the key is down. The screen a key went down on gets
// every release, as a fast tap there must.
bool InputRouter::halfOfARepeat(const sf::Event& event, const sf::Event& translated, const KeyOwner& screen) const
{
    return event.type == sf::Event::KeyReleased && isKnownKeyEvent(event) && isKnownKeyEvent(translated) &&
        heldKeys.heldElsewhere(translated.key.code, screen) && keyIsDown(event.key.code);
}

bool InputRouter::fromOutside(const sf::Event& event) const
{
    if (isKnownKeyEvent(event))
        return outsideUntilUp[static_cast<std::size_t>(event.key.code)];
    const bool button =
        event.type == sf::Event::JoystickButtonPressed || event.type == sf::Event::JoystickButtonReleased;
    return button && !focused;
}

// Hands a key of the game's to the window or to the screen it belongs to.
void InputRouter::pass(const sf::Event& event, const KeyOwner& screen, RoutedInput& routed)
{
    if (isWindowKey(event)) {
        takeWindowKey(event, routed);
        return;
    }
    toScreen(tappedKeys.pass(event, screen.holdsTaps), screen, routed);
}

void InputRouter::toScreen(const std::vector<sf::Event>& events, const KeyOwner& screen, RoutedInput& routed)
{
    for (const sf::Event& event : events) {
        if (heldKeys.admit(event, screen))
            routed.screenEvents.push_back(event);
    }
}

// Held, F11 would rebuild the window and M rewrite the settings file on every repeat.
void InputRouter::takeWindowKey(const sf::Event& event, RoutedInput& routed)
{
    const bool pressed = event.type == sf::Event::KeyPressed;
    bool& down = windowKeysDown[static_cast<std::size_t>(event.key.code)];
    if (pressed && !down)
        routed.windowKeys.push_back(event.key.code);
    down = pressed;
}

} // namespace mog
