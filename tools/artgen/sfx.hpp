#pragma once
#include <string>

namespace mog::art {

// Writes every sound effect the game plays, as FOLDER/NAME.ogg.
void writeEffects(const std::string& folder);

} // namespace mog::art
