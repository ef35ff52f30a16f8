#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace mog::test {

// A file's whole contents, byte for byte; empty when there is no such file.
inline std::string contentsOf(const std::filesystem::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// Makes the file hold exactly this text.
inline void put(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace mog::test
