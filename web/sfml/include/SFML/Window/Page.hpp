#pragma once

#include <SFML/Config.hpp>

namespace sf {
namespace priv {

// Puts a picture of width by height RGBA pixels, rows from the top, on the page's canvas, whose
// backing store takes that size. The drawing window's display() calls it.
void showOnPage(const Uint8* rgba, unsigned int width, unsigned int height);

} // namespace priv
} // namespace sf
