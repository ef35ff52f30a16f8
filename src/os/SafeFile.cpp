#include "os/SafeFile.hpp"

#include "os/LocalTime.hpp"

namespace mog {

namespace {
// As many links as the system itself follows before it gives up on a path.
constexpr int maxLinksFollowed = 40;
} // namespace

std::filesystem::path finalTarget(const std::filesystem::path& path, std::error_code& error)
{
    std::filesystem::path target = path;
    for (int link = 0; link <= maxLinksFollowed; ++link) {
        const std::filesystem::file_status status = std::filesystem::symlink_status(target, error);
        if (error && status.type() != std::filesystem::file_type::not_found)
            return {};
        error.clear();
        if (status.type() != std::filesystem::file_type::symlink) {
            if (link > 0 && status.type() == std::filesystem::file_type::not_found)
                error = std::make_error_code(std::errc::no_such_file_or_directory);
            return error ? std::filesystem::path() : target;
        }
        const std::filesystem::path next = std::filesystem::read_symlink(target, error);
        if (error)
            return {};
        target = target.parent_path() / next;
    }
    error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return {};
}

std::filesystem::path moveAside(const std::filesystem::path& path, std::error_code& error)
{
    std::filesystem::path stem = path;
    stem += ".bad-" + localTimeNow("%Y-%m-%d-%H%M%S");
    std::filesystem::path aside = stem;
    for (int copy = 2; std::filesystem::symlink_status(aside, error).type() != std::filesystem::file_type::not_found;
         ++copy) {
        if (error)
            return {};
        aside = stem;
        aside += "-" + std::to_string(copy);
    }
    error.clear();
    std::filesystem::rename(path, aside, error);
    return error ? std::filesystem::path() : aside;
}

} // namespace mog
