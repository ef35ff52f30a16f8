#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace mog::test {

// The names of what the folder holds, sorted, in UTF-8 on every system, so that a test sees
// at once any file a save left behind.
inline std::vector<std::string> namesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().u8string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace mog::test
