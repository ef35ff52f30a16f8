#pragma once

#include <SFML/Config.hpp>

#include <string>
#include <vector>

namespace sf {
namespace priv {

// The browser's OpenAL device and context, opened at the first need; false where there is none
// (Node), and then every sound is silent but keeps its status.
bool audioReady();

// A whole OGG file's samples, interleaved; false when it can't be read.
bool decodeOgg(const std::string& filename, std::vector<Int16>& samples, unsigned int& channels, unsigned int& rate);

} // namespace priv
} // namespace sf
