#include "screens/Options.hpp"

#include "gfx/BitmapText.hpp"
#include "gfx/Palette.hpp"
#include "input/ChoiceList.hpp"
#include "input/KeyNames.hpp"

#include <SFML/Graphics/VertexArray.hpp>
#include <SFML/Window/Joystick.hpp>
#include <algorithm>
#include <array>
#include <cctype>

namespace mog {

namespace {
// One line of text every 8 rows from the top, the first the title; the chosen line is marked
// at the left and drawn in yellow.
constexpr int rowPitch = 8;
constexpr int topRow = 2;
constexpr int markX = 2;
constexpr int nameX = 9;
constexpr int keyX = 74;
constexpr int rightEdge = 165;
constexpr int columnGap = 4;
// The chosen line's description stands on the canvas's last line of text.
constexpr int descriptionY = 84;
// A rebinding that moves another action says so for two seconds.
constexpr std::int32_t movedNoticeSteps = 60;
// The marks that show more lines above or below the shown ones stand in the first and the
// last shown line, between the names and what follows them: in the controls, a pixel clear of
// the keys.
constexpr int scrollMarkWidth = 5;
constexpr int listScrollMarkX = 84;
constexpr int controlsScrollMarkX = keyX - scrollMarkWidth - 2;
constexpr std::int32_t volumeStep = 10;
// The picture behind the options, darkened so that the text stands out.
const sf::Color stillShade(60, 60, 60);
const sf::Color chosenColour = palette[7];
const sf::Color textColour = sf::Color::White;
const std::string chosenMark = ">";

const std::array<const char*, Options::lineCount> lineNames = {
    "Music", "Effects", "Fullscreen", "Speed", "Hearts", "Calm", "Hints", "Classic look", "Controls", "Back"};
const std::string listTitle = "Options";
const std::string controlsTitle = "Controls";
const std::string resetText = "Reset controls";
const std::string capturePrompt = "Press a key or button";
const std::string waitingForKey = "...";
const std::string noButtonText = "-";

std::string capitalised(std::string text)
{
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

// The next volume in steps of 10 up or down, from any volume the file gave.
std::int32_t nextVolume(std::int32_t volume, int direction)
{
    const std::int32_t step = direction > 0 ? volume / volumeStep + 1 : (volume + volumeStep - 1) / volumeStep - 1;
    return std::clamp(step * volumeStep, 0, Settings::fullVolume);
}

// The choice beside this one, `steps` along the list; the ends stay where they are.
template <std::size_t count>
std::int32_t nextChoice(const std::array<std::int32_t, count>& choices, std::int32_t now, int steps)
{
    const auto index = std::find(choices.begin(), choices.end(), now) - choices.begin();
    const auto next = std::clamp<std::ptrdiff_t>(index + steps, 0, static_cast<std::ptrdiff_t>(count) - 1);
    return choices[static_cast<std::size_t>(next)];
}

bool isRelease(const sf::Event& event)
{
    return event.type == sf::Event::KeyReleased || event.type == sf::Event::JoystickButtonReleased;
}

std::string unusedLinesNote(std::size_t lines)
{
    // Short enough for one line, so that the title row and every setting fit the canvas.
    return std::to_string(lines) + (lines == 1 ? " settings line" : " settings lines") + " not used";
}

// A small arrow, scrollMarkWidth pixels wide and 3 high, on a black plate a pixel wider all
// round, its top left corner at (x, y).
void drawScrollMark(sf::RenderTarget& target, int x, int y, bool up)
{
    sf::VertexArray pixels(sf::Quads);
    const auto addBlock = [&](int left, int top, int width, int height, sf::Color colour) {
        const auto l = static_cast<float>(left);
        const auto t = static_cast<float>(top);
        const auto r = static_cast<float>(left + width);
        const auto b = static_cast<float>(top + height);
        pixels.append({{l, t}, colour});
        pixels.append({{r, t}, colour});
        pixels.append({{r, b}, colour});
        pixels.append({{l, b}, colour});
    };
    constexpr int rows = (scrollMarkWidth + 1) / 2;
    addBlock(x - 1, y - 1, scrollMarkWidth + 2, rows + 2, textEdgeColour);
    for (int row = 0; row < rows; ++row) {
        const int width = up ? 2 * row + 1 : scrollMarkWidth - 2 * row;
        addBlock(x + (scrollMarkWidth - width) / 2, y + row, width, 1, textColour);
    }
    target.draw(pixels);
}

// The marks beside the shown lines, from the first shown row to the last, when the list
// goes on above or below them.
void drawScrollMarks(sf::RenderTarget& target, int x, std::int32_t firstRow, std::int32_t lastRow, bool above,
                     bool below)
{
    constexpr int markDrop = 2;
    if (above)
        drawScrollMark(target, x, topRow + firstRow * rowPitch + markDrop, true);
    if (below)
        drawScrollMark(target, x, topRow + lastRow * rowPitch + markDrop, false);
}

// The first key or button in a setting's value, with a "+" when it has more.
std::string firstOf(const std::string& value)
{
    const std::size_t comma = value.find(',');
    return comma == std::string::npos ? value : value.substr(0, comma) + "+";
}

// "Pause moved to Left", or shorter where that would not fit on one line, so that the controls
// list below stays where it is.
std::string movedNotice(const sf::Sprite& font, const std::string& action, const std::string& now, bool pad)
{
    const std::string lost = pad ? "no button now" : "no key now";
    const std::string place = (pad ? "pad " : "") + firstOf(now);
    const std::string said = now.empty() ? action + " has " + lost : action + " moved to " + place;
    if (textWidth(font, said) <= rightEdge - markX)
        return said;
    return now.empty() ? action + ": " + lost : action + " to " + place;
}
} // namespace

bool Options::load()
{
    if (!fontTexture.loadFromFile(optionsFontPath))
        return false;
    addEdgedGlyphs(fontTexture);
    glyphSprite.setTexture(fontTexture);
    return true;
}

void Options::openOver(const sf::Texture& behind)
{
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
    if (!open || capturing || event.type != sf::Event::KeyPressed)
        return;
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
    const Settings& now = context->settings.current();
    const bool same = std::all_of(names.begin(), names.end(), [&](const std::string& name) {
        return settingValue(changed, name) == settingValue(now, name);
    });
    if (!same)
        context->settings.change(changed, names);
}

void Options::chooseControl()
{
    context->sounds.play(Effect::MenuChoose);
    if (controlLine == resetLine) {
        Settings changed = context->settings.current();
        const Rebinding reset = resetControls(changed);
        if (!reset.changed.empty())
            context->settings.change(changed, reset.changed);
        return;
    }
    capturing = true;
    captureArmed = false;
}

bool Options::capture(const sf::Event& event)
{
    if (!open || !capturing)
        return false;
    if (isRelease(event)) {
        captureArmed = true;
        return false;
    }
    const bool key = event.type == sf::Event::KeyPressed;
    const bool button = event.type == sf::Event::JoystickButtonPressed;
    if (captureArmed && key && event.key.code != sf::Keyboard::Unknown)
        takeKey(event.key.code);
    // A button number beyond any pad's is no answer: the bindings have no room for it.
    else if (captureArmed && button && event.joystickButton.button < sf::Joystick::ButtonCount)
        takeButton(event.joystickButton.button);
    // Until the answer comes, no key or button does anything else.
    return key || button;
}

// Escape cancels, unless back is the action that asked for a key.
void Options::takeKey(sf::Keyboard::Key key)
{
    capturing = false;
    const auto action = static_cast<std::size_t>(controlLine);
    if (key == sf::Keyboard::Escape && action != actionOf(sf::Keyboard::Escape))
        return;
    Settings changed = context->settings.current();
    const Rebinding rebinding = bindKey(changed, action, key);
    notice = rebinding.refusal;
    if (!rebinding.changed.empty())
        context->settings.change(changed, rebinding.changed);
    tellMoved(rebinding, keyPrefix);
}

// The pad's back button cancels as Escape does.
void Options::takeButton(unsigned button)
{
    capturing = false;
    const auto action = static_cast<std::size_t>(controlLine);
    const std::size_t back = actionOf(sf::Keyboard::Escape);
    const std::vector<unsigned>& backButtons = context->settings.current().buttons[back];
    if (action != back && std::find(backButtons.begin(), backButtons.end(), button) != backButtons.end())
        return;
    Settings changed = context->settings.current();
    const Rebinding rebinding = bindButton(changed, action, button);
    notice = rebinding.refusal;
    if (!rebinding.changed.empty())
        context->settings.change(changed, rebinding.changed);
    tellMoved(rebinding, padPrefix);
}

// "Pause moved to Left": another action that had the key or button now has the chosen
// action's old ones, and the player learns where it went.
void Options::tellMoved(const Rebinding& rebinding, const std::string& prefix)
{
    const Settings& settings = context->settings.current();
    if (settings.classic)
        return;
    const std::string chosen = prefix + actions[static_cast<std::size_t>(controlLine)].name;
    const bool pad = prefix == padPrefix;
    for (const std::string& name : rebinding.changed) {
        if (name == chosen)
            continue;
        moved = movedNotice(glyphSprite, capitalised(name.substr(prefix.size())), settingValue(settings, name), pad);
        movedSteps = movedNoticeSteps;
    }
}

std::string Options::lineValue(std::int32_t listLine) const
{
    const Settings& settings = context->settings.current();
    switch (listLine) {
    case MusicLine:
        return std::to_string(settings.music);
    case EffectsLine:
        return std::to_string(settings.effects);
    case FullscreenLine:
        return onOff(settings.fullscreen);
    case SpeedLine:
        return std::to_string(settings.speed) + "%";
    case HeartsLine:
        return std::to_string(settings.hearts);
    case CalmLine:
        return onOff(settings.calm);
    case HintsLine:
        return onOff(settings.hints);
    case ClassicLine:
        return onOff(settings.classic);
    default:
        return "";
    }
}

// The title, or what the player needs to know instead: a refused key, a key awaited, or
// lines of the settings file that the game could not use.
std::vector<std::string> Options::header() const
{
    std::string text = inControls ? controlsTitle : listTitle;
    if (!notice.empty())
        text = notice;
    else if (capturing)
        text = capturePrompt;
    else if (!moved.empty())
        text = moved;
    else if (!inControls && context->settings.unusedLines() > 0)
        text = unusedLinesNote(context->settings.unusedLines());
    return brokenLines(glyphSprite, text, markX, rightEdge);
}

void Options::draw(sf::RenderTarget& target)
{
    target.clear(sf::Color::Black);
    sf::Sprite behind(still);
    behind.setColor(stillShade);
    target.draw(behind);
    const std::vector<std::string> title = header();
    for (std::size_t row = 0; row < title.size(); ++row) {
        glyphSprite.setColor(textColour);
        const int x = (rightEdge + markX - textWidth(glyphSprite, title[row])) / 2;
        drawEdgedText(target, glyphSprite, title[row], x, topRow + static_cast<int>(row) * rowPitch);
    }
    const auto firstRow = static_cast<std::int32_t>(title.size());
    if (inControls)
        drawControls(target, firstRow);
    else
        drawList(target, firstRow);
}

// The classic look shows every line and no description; the new look keeps the canvas's last
// line for the chosen line's description, and scrolls the list when it does not fit over it.
void Options::drawList(sf::RenderTarget& target, std::int32_t firstRow)
{
    const bool classic = context->settings.current().classic;
    const std::int32_t rows = classic ? lineCount : std::min(lineCount, (descriptionY - topRow) / rowPitch - firstRow);
    firstLineShown = std::min(std::clamp(firstLineShown, line - rows + 1, line), lineCount - rows);
    for (std::int32_t row = 0; row < rows; ++row) {
        const std::int32_t listLine = firstLineShown + row;
        drawRow(target,
                firstRow + row,
                lineNames[static_cast<std::size_t>(listLine)],
                "",
                lineValue(listLine),
                listLine == line);
    }
    if (classic)
        return;
    drawScrollMarks(
        target, listScrollMarkX, firstRow, firstRow + rows - 1, firstLineShown > 0, firstLineShown + rows < lineCount);
    drawDescription(target);
}

void Options::drawDescription(sf::RenderTarget& target)
{
    const std::string description = lineDescriptions[static_cast<std::size_t>(line)];
    glyphSprite.setColor(chosenColour);
    drawEdgedText(
        target, glyphSprite, description, (rightEdge + markX - textWidth(glyphSprite, description)) / 2, descriptionY);
}

void Options::drawControls(sf::RenderTarget& target, std::int32_t firstRow)
{
    const Settings& settings = context->settings.current();
    const std::int32_t last = std::min(firstControlShown + controlLinesShown, resetLine + 1);
    for (std::int32_t shown = firstControlShown; shown < last; ++shown) {
        const std::int32_t row = firstRow + shown - firstControlShown;
        const bool chosen = shown == controlLine;
        if (shown == resetLine) {
            drawRow(target, row, resetText, "", "", chosen);
            continue;
        }
        const auto action = static_cast<std::size_t>(shown);
        const std::string buttons = settingValue(settings, padPrefix + actions[action].name);
        const std::string pad = buttons.empty() ? noButtonText : "pad " + buttons;
        std::string keys =
            capturing && chosen ? waitingForKey : settingValue(settings, keyPrefix + actions[action].name);
        drawRow(target, row, capitalised(actions[action].name), keys, pad, chosen);
    }
    if (!settings.classic)
        drawScrollMarks(target,
                        controlsScrollMarkX,
                        firstRow,
                        firstRow + last - firstControlShown - 1,
                        firstControlShown > 0,
                        last <= resetLine);
}

void Options::drawRow(sf::RenderTarget& target, std::int32_t row, const std::string& name, const std::string& middle,
                      const std::string& right, bool chosen)
{
    const int y = topRow + row * rowPitch;
    glyphSprite.setColor(chosen ? chosenColour : textColour);
    if (chosen)
        drawEdgedText(target, glyphSprite, chosenMark, markX, y);
    drawEdgedText(target, glyphSprite, name, nameX, y);
    const int rightX = rightEdge - textWidth(glyphSprite, right);
    drawEdgedText(target, glyphSprite, right, rightX, y);
    // Keys too many for their column show the first and a "+".
    std::string keys = middle;
    if (keyX + textWidth(glyphSprite, keys) > rightX - columnGap)
        keys = keys.substr(0, keys.find(',')) + "+";
    drawEdgedText(target, glyphSprite, keys, keyX, y);
}

} // namespace mog
