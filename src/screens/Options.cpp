/*
 * Turns key presses into moves along two lists, the settings and the controls, and into changed
 * settings. openOver resets the state and shows the layer; from then on handleEvent passes each
 * press to the list that inControls selects, except while capturing, when the answer comes in
 * through capture. A changed value starts as a copy of the current settings, and changeTo stores
 * it under the names it was given. context must be set before the first event arrives, since every
 * path goes through it.
 */
#include "screens/Options.hpp"

#include "gfx/BitmapText.hpp"
#include "input/ChoiceList.hpp"

#include <algorithm>
#include <array>

namespace mog {

namespace {
constexpr std::int32_t volumeStep = 10;

// The next volume in steps of 10 up or down, from any volume the file gave.
std::int32_t nextVolume(std::int32_t volume, int direction)
{
    // Rounds towards the step before moving, so an odd volume lands on a multiple of 10: 45 goes
    // up to 4 + 1 = 5, so 50, and down to 54 / 10 - 1 = 4, so 40. From 40, down gives 49 / 10 - 1
    // = 3, so 30.
    const std::int32_t step = direction > 0 ? volume / volumeStep + 1 : (volume + volumeStep - 1) / volumeStep - 1;
    // Down from 0 gives step -1, so -10, which the clamp brings back to 0.
    return std::clamp(step * volumeStep, 0, Settings::fullVolume);
}

// The choice beside this one, `steps` along the list; the ends stay where they are.
template <std::size_t count>
std::int32_t nextChoice(const std::array<std::int32_t, count>& choices, std::int32_t now, int steps)
{
    // A value that is not in the list gives index count, one past the end; a step of 1 either way
    // then lands on the last choice.
    const auto index = std::find(choices.begin(), choices.end(), now) - choices.begin();
    const auto next = std::clamp<std::ptrdiff_t>(index + steps, 0, static_cast<std::ptrdiff_t>(count) - 1);
    return choices[static_cast<std::size_t>(next)];
}

} // namespace

bool Options::load()
{
    // On failure the sprite is left without a texture, so the caller has to heed the result.
    if (!fontTexture.loadFromFile(optionsFontPath))
        return false;
    addEdgedGlyphs(fontTexture);
    // The sprite keeps only a pointer to fontTexture, so the texture has to stay in place as long
    // as the sprite is drawn.
    glyphSprite.setTexture(fontTexture);
    return true;
}

void Options::openOver(const sf::Texture& behind)
{
    // Assigning a texture copies its pixels, so the picture stays still whatever is drawn into
    // behind later.
    still = behind;
    open = true;
    inControls = false;
    line = MusicLine;
    controlLine = 0;
    firstControlShown = 0;
    capturing = false;
    notice.clear();
    moved.clear();
    movedSteps = 0;
    firstLineShown = 0;
}

void Options::step()
{
    // The test for zero comes first so that the count stops there; a count of 60 clears the text
    // on the 60th step.
    if (movedSteps > 0 && --movedSteps == 0)
        moved.clear();
}

void Options::close()
{
    open = false;
    capturing = false;
    context->sounds.play(Effect::MenuChoose);
}

void Options::handleEvent(const sf::Event& event)
{
    // Every key shows at once, even at rest.
    context->showAtOnce();
    if (!open || capturing || event.type != sf::Event::KeyPressed)
        return;
    // A refusal lasts until this next press, while moved is left to run out in step.
    notice.clear();
    if (inControls)
        pressInControls(event.key.code);
    else
        pressInList(event.key.code);
}

void Options::pressInList(sf::Keyboard::Key key)
{
    switch (key) {
    case sf::Keyboard::Up:
        moveTo(line, line - 1, lineCount - 1);
        break;
    case sf::Keyboard::Down:
        moveTo(line, line + 1, lineCount - 1);
        break;
    case sf::Keyboard::Left:
        changeValue(-1);
        break;
    case sf::Keyboard::Right:
        changeValue(1);
        break;
    case chooseKey:
        if (line == ControlsLine) {
            inControls = true;
            context->sounds.play(Effect::MenuChoose);
        } else if (line == BackLine) {
            // The on/off lines fall through to the branch below, where the direction is ignored;
            // volumes, speed and hearts answer only to Left and Right.
            close();
        } else if (line != MusicLine && line != EffectsLine && line != SpeedLine && line != HeartsLine) {
            changeValue(1);
        }
        break;
    case sf::Keyboard::Escape:
        close();
        break;
    default:
        break;
    }
}

void Options::pressInControls(sf::Keyboard::Key key)
{
    switch (key) {
    case sf::Keyboard::Up:
        moveTo(controlLine, controlLine - 1, resetLine);
        break;
    case sf::Keyboard::Down:
        moveTo(controlLine, controlLine + 1, resetLine);
        break;
    case chooseKey:
        chooseControl();
        break;
    case sf::Keyboard::Escape:
        inControls = false;
        context->sounds.play(Effect::MenuChoose);
        break;
    default:
        break;
    }
    // The list scrolls to keep the chosen line in view.
    firstControlShown = std::clamp(firstControlShown, controlLine - controlLinesShown + 1, controlLine);
}

// Only a highlight that really moves makes a sound: not at either end of the list.
void Options::moveTo(std::int32_t& chosen, std::int32_t to, std::int32_t last)
{
    // The callers pass one line up or down unchecked, so `to` can be -1 or last + 1; the bounds
    // given here deal with that.
    if (moveChoice(chosen, to, 0, last))
        context->sounds.play(Effect::MenuMove);
}

void Options::changeValue(int direction)
{
    Settings changed = context->settings.current();
    switch (line) {
    case MusicLine:
        changed.music = nextVolume(changed.music, direction);
        changeTo(changed, {musicSetting});
        break;
    case EffectsLine:
        changed.effects = nextVolume(changed.effects, direction);
        // The sound follows the change, and also plays when the volume is already at its end and
        // nothing is saved.
        changeTo(changed, {effectsSetting});
        // The player hears the new volume at once.
        context->sounds.play(Effect::Bite);
        break;
    case FullscreenLine:
        toggle(&Settings::fullscreen, fullscreenSetting);
        break;
    case SpeedLine:
        // The speeds run from the fastest down: to the right is faster.
        changed.speed = nextChoice(Settings::speeds, changed.speed, -direction);
        changeTo(changed, {speedSetting});
        break;
    case HeartsLine:
        changed.hearts = nextChoice(Settings::heartChoices, changed.hearts, direction);
        changeTo(changed, {heartsSetting});
        break;
    case CalmLine:
        toggle(&Settings::calm, calmSetting);
        break;
    case HintsLine:
        toggle(&Settings::hints, hintsSetting);
        break;
    case ClassicLine:
        toggle(&Settings::classic, classicSetting);
        break;
    default:
        break;
    }
}

// The name has to be that of the same field, because changeTo compares and saves by name alone.
void Options::toggle(bool Settings::*setting, const std::string& name)
{
    Settings changed = context->settings.current();
    changed.*setting = !(changed.*setting);
    changeTo(changed, {name});
    context->sounds.play(Effect::MenuMove);
}

// Saves only what really changed: a volume held at its end writes nothing.
void Options::changeTo(const Settings& changed, const std::vector<std::string>& names)
{
    // Still the old values here, as `changed` is a separate copy; a field altered without its name
    // in the list would go unnoticed.
    const Settings& now = context->settings.current();
    const bool same = std::all_of(names.begin(), names.end(), [&](const std::string& name) {
        return settingValue(changed, name) == settingValue(now, name);
    });
    if (!same)
        context->settings.change(changed, names);
}

} // namespace mog
