#pragma once

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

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

// The copies of a damaged player's file moved aside in the folder: NAME.bad-<date>...
inline std::vector<std::filesystem::path> badCopies(const std::filesystem::path& folder, const std::string& name)
{
    std::vector<std::filesystem::path> copies;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().rfind(name + ".bad-", 0) == 0)
            copies.push_back(entry.path());
    }
    return copies;
}

// The game's own messages ("gutterbite: ...") among the lines that went to stderr.
inline std::vector<std::string> messagesIn(const std::string& told)
{
    std::vector<std::string> messages;
    std::istringstream lines(told);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("gutterbite: ", 0) == 0)
            messages.push_back(line);
    }
    return messages;
}

} // namespace mog::test
