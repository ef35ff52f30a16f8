#pragma once

#include "input/KeyOwner.hpp"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Window/Event.hpp>
#include <cstdint>

namespace mog {

class Application;
struct ScreenContext;

// Index of each screen in Application::modules; Quit never indexes the table.
enum ModuleIndex : std::int32_t { IntroModule = 0, MenuModule = 1, IngameModule = 2, GameOverModule = 3, Quit = 4 };

// A fade-out, and a fade-in, each take this many steps.
constexpr std::int32_t fadeSteps = 9;

// One screen of the game. The Application only ever calls these five operations on the
// current screen; screens hand over by calling enter() on the target and setting
// app->currentModule.
class Module {
public:
    // The screen hand-overs (currentModule, modules) and the canvas with its sizes.
    Application* app = nullptr;
    // Everything else the screens share, set with app by init: the settings, the sounds, the
    // records, the focus and the layers a screen opens over itself.
    ScreenContext* context = nullptr;
    // The keys that go down on this screen are its own (HeldKeys).
    KeyOwner keyOwner;

    virtual bool init(Application& application) = 0;
    virtual void enter() = 0;
    virtual bool handleEvent(const sf::Event& event) = 0;
    // The player did something with a key, a button or a stick, whether or not this screen gets
    // anything of it (the window's own keys, a key bound to nothing).
    virtual void playerActed() { }
    virtual bool update(std::int64_t stepMicroseconds) = 0;
    virtual void draw(sf::RenderTarget& target) = 0;
    // True while the screen is a menu (the title menu): the arrow keys,
    // Return and Escape then keep their own actions, whatever the player bound them to.
    virtual bool showsAMenu() const { return false; }
    virtual ~Module() = default;

protected:
    // One step of a fade-out towards target: the step that completes it makes target the
    // current screen and returns true. Whether target is entered, and when, is each
    // screen's own affair.
    bool countFadeOut(std::int32_t& fadeStep, std::int32_t target);
};

} // namespace mog
