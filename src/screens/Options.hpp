#pragma once

#include "settings/Rebinding.hpp"
#include "shell/Layer.hpp"
#include "shell/ScreenContext.hpp"

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/Window/Event.hpp>
#include <cstdint>
#include <iterator>
#include <string>

namespace mog {

inline const std::string optionsFontPath = "./res/font.png";

// The options: one line per setting, changed with the arrow keys and saved at once, and the
// controls, where an action takes the next key or gamepad button pressed as its only one. It
// opens over the title menu or the paused game, whose last picture stands darkened behind
// it, and hands the player back to it on Escape or "Back".
class Options : public Layer {
public:
    enum Line : std::int32_t {
        MusicLine,
        EffectsLine,
        FullscreenLine,
        SpeedLine,
        HeartsLine,
        CalmLine,
        HintsLine,
        ClassicLine,
        ControlsLine,
        BackLine,
    };
    static constexpr std::int32_t lineCount = BackLine + 1;
    // What each line does, in the order of Line, said at the bottom while it is chosen; each
    // fits the canvas's width on one line.
    static constexpr const char* lineDescriptions[] = {
        "Music: the tune's volume",
        "Effects: the sounds' volume",
        "Fullscreen: fill the screen",
        "Speed: slower is easier",
        "Hearts: more is easier",
        "Calm: no flashing colours",
        "Hints: tips while you play",
        "Classic: old look, no helps",
        "Controls: keys and buttons",
        "Back: leave the options",
    };
    static_assert(std::size(lineDescriptions) == lineCount, "every line of the options has a description");
    // The controls list: one line per action, then this one.
    static constexpr auto resetLine = static_cast<std::int32_t>(actionCount);
    // The controls list shows this many of its lines at a time, under its title.
    static constexpr std::int32_t controlLinesShown = 10;

    ScreenContext* context = nullptr;
    bool inControls = false;
    std::int32_t line = MusicLine;
    std::int32_t controlLine = 0;
    std::int32_t firstControlShown = 0;
    // Waiting for the chosen action's key or button. The keys down when the wait began (the
    // Return that asked among them) belong to no screen until let go, so that neither they nor
    // their auto-repeats are taken for the answer.
    bool capturing = false;
    // Said instead of the title until the next key: why a key was refused.
    std::string notice;
    // Said instead of the title for movedSteps steps: where a rebinding moved another action.
    std::string moved;
    std::int32_t movedSteps = 0;
    // The first of the list's lines shown, when they do not all fit over the chosen line's
    // description.
    std::int32_t firstLineShown = 0;
    sf::Texture still;
    sf::Texture fontTexture;
    sf::Sprite glyphSprite;

    bool load();
    // Opens the options over the picture the screen behind them last drew.
    void openOver(const sf::Texture& behind);
    // A key of the actions, as the screens get them; only presses act.
    void handleEvent(const sf::Event& event) override;
    // The player's own key or gamepad button, before any binding, while capturing; true when
    // it was taken for the chosen action (or cancelled the capture).
    bool capture(const sf::Event& event) override;
    void draw(sf::RenderTarget& target) override;
    // One fixed step while they are open: a moved action's notice counts down.
    void step() override;

private:
    void pressInList(sf::Keyboard::Key key);
    void pressInControls(sf::Keyboard::Key key);
    void moveTo(std::int32_t& chosen, std::int32_t to, std::int32_t last);
    void changeValue(int direction);
    void toggle(bool Settings::*setting, const std::string& name);
    void changeTo(const Settings& changed, const std::vector<std::string>& names);
    void chooseControl();
    void takeKey(sf::Keyboard::Key key);
    void takeButton(unsigned button);
    void tellMoved(const Rebinding& rebinding, const std::string& prefix);
    void close();
    std::string lineValue(std::int32_t listLine) const;
    std::vector<std::string> header() const;
    void drawList(sf::RenderTarget& target, std::int32_t firstRow);
    void drawDescription(sf::RenderTarget& target);
    void drawControls(sf::RenderTarget& target, std::int32_t firstRow);
    void drawRow(sf::RenderTarget& target, std::int32_t row, const std::string& name, const std::string& middle,
                 const std::string& right, bool chosen);
};

} // namespace mog
