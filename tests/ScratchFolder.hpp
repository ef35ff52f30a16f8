#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

namespace mog::test {

// A new empty folder of its own under the system's temporary folder, removed with all it
// holds when this goes, so that tests running side by side never share one.
class ScratchFolder {
public:
    std::filesystem::path root;

    explicit ScratchFolder(const std::string& prefix = "gutterbite")
    {
        std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr)
            throw std::filesystem::filesystem_error(
                "cannot make a scratch folder", pattern, std::error_code(errno, std::generic_category()));
        root = pattern;
    }

    ~ScratchFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(root, ignored);
    }

    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
};

} // namespace mog::test
