#include "os/SafeFile.hpp"

#include "os/LocalTime.hpp"
#include "os/SystemFiles.hpp"

#include <chrono>
#include <optional>
#include <thread>

namespace mog {

namespace {
// As many links as the system itself follows before it gives up on a path.
constexpr int maxLinksFollowed = 40;
// Another program may hold the old file open for a moment (a virus scanner, an editor
// reading it): the replace is tried this often, this far apart, before it counts as failed.
constexpr int replaceTries = 10;
constexpr std::chrono::milliseconds replaceRetryEvery(10);
// A process id is never longer: a longer number after the prefix names no temporary file.
constexpr std::size_t maxIdDigits = 9;

// The start of the temporary files' names: ".NAME.tmp-", then the writer's process id.
std::filesystem::path temporaryPrefix(const std::filesystem::path& path)
{
    std::filesystem::path prefix = ".";
    prefix += path.filename();
    prefix += ".tmp-";
    return prefix;
}

// A name of its own in the folder, so that two games writing at once never share one.
std::filesystem::path temporaryPath(const std::filesystem::path& path)
{
    std::filesystem::path name = temporaryPrefix(path);
    name += std::to_string(thisProcess());
    return path.parent_path() / name;
}

// The process id that ends the name of one of the temporary files; none for another name.
// Read in the system's own characters, so that no name in the folder needs converting.
std::optional<unsigned long> writerOf(const std::filesystem::path& name, const std::filesystem::path& prefix)
{
    const std::filesystem::path::string_type& whole = name.native();
    const std::size_t start = prefix.native().size();
    if (whole.size() <= start || whole.size() > start + maxIdDigits || whole.compare(0, start, prefix.native()) != 0)
        return std::nullopt;
    unsigned long id = 0;
    for (std::size_t at = start; at < whole.size(); ++at) {
        if (whole[at] < '0' || whole[at] > '9')
            return std::nullopt;
        id = id * 10 + static_cast<unsigned long>(whole[at] - '0');
    }
    return id;
}

// A game killed while writing leaves its temporary file behind: the next write removes those
// of writers that are gone. A folder that can't be listed to the end is left as it is.
void removeLeftTemporaries(const std::filesystem::path& path)
{
    const std::filesystem::path prefix = temporaryPrefix(path);
    std::error_code error;
    for (std::filesystem::directory_iterator entry(path.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<unsigned long> writer = writerOf(entry->path().filename(), prefix);
        if (writer && processIsGone(*writer)) {
            std::error_code ignored;
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

// Puts the new file in the old one's place, waiting while another program holds the old one
// for a moment; removes the new file when it can't.
std::error_code putInPlace(const std::filesystem::path& temporary, const std::filesystem::path& target)
{
    for (int attempt = 1;; ++attempt) {
        const std::error_code error = replaceInOneStep(temporary, target);
        if (!error)
            return {};
        if (error != fileBusy || attempt == replaceTries) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return error;
        }
        std::this_thread::sleep_for(replaceRetryEvery);
    }
}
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

std::error_code writeSafely(const std::filesystem::path& path, const std::string& text)
{
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    if (error)
        return error;
    const std::filesystem::path target = finalTarget(path, error);
    if (error)
        return error;
    const std::filesystem::path temporary = temporaryPath(target);
    error = writeNewFile(temporary, text, target);
    if (error)
        return error;
    error = putInPlace(temporary, target);
    if (error)
        return error;
    removeLeftTemporaries(target);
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
