#pragma once
#include <string>
#include <vector>

namespace mog::art {

// The names of the sound effects made here, such as "bite".
std::vector<std::string> effectNames();

// Writes the effect of that name to PATH.
void writeEffect(const std::string& name, const std::string& path);

} // namespace mog::art
