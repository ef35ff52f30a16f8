#pragma once

#include <cctype>
#include <string>

namespace mog {

// Where the options put their text on the canvas: one line of text every 8 rows from the top,
// the first the title; the chosen line is marked at the left and drawn in yellow.
constexpr int rowPitch = 8;
constexpr int topRow = 2;
constexpr int markX = 2;
constexpr int nameX = 9;
constexpr int keyX = 74;
constexpr int rightEdge = 165;
constexpr int columnGap = 4;
// The chosen line's description stands on the canvas's last line of text.
constexpr int descriptionY = 84;

// An action's name as the controls show it, with a capital.
inline std::string capitalised(std::string text)
{
    text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    return text;
}

} // namespace mog
