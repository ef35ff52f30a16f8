#include "screens/Options.hpp"

#include "gfx/BitmapText.hpp"
#include "gfx/Palette.hpp"
#include "screens/OptionsLayout.hpp"

#include <SFML/Graphics/VertexArray.hpp>
#include <algorithm>
#include <array>

namespace mog {

namespace {
// The marks that show more lines above or below the shown ones stand in the first and the
// last shown line, between the names and what follows them: in the controls, a pixel clear of
// the keys.
constexpr int scrollMarkWidth = 5;
constexpr int listScrollMarkX = 84;
constexpr int controlsScrollMarkX = keyX - scrollMarkWidth - 2;
// The picture behind the options, darkened so that their text stands out. The classic look
// leaves the text behind them readable; the new look darkens white to under 1.5:1 against
// black, so that no text of the screen behind reads through theirs.
const sf::Color classicStillShade(60, 60, 60);
const sf::Color stillShade(36, 36, 36);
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

} // namespace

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
    behind.setColor(context->settings.current().classic ? classicStillShade : stillShade);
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
