#pragma once

#include <SFML/Window/Keyboard.hpp>

namespace sf {
namespace priv {

// The key at the place a KeyboardEvent.code names; Unknown for one SFML has no code for.
Keyboard::Key keyOfCode(const char* code);
// Whether the browser keeps a key's own action (its default is not prevented).
bool browserKeepsKey(Keyboard::Key key, bool withControlAltOrMeta);

} // namespace priv
} // namespace sf
