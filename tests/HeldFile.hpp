#pragma once

#include "os/SafeFile.hpp"
#include "save/PlayerFile.hpp"

namespace mog::test {

// Another program holding a player's file open and sharing it with no one, as Windows tells
// it: while held, the file can be neither read nor replaced. Stays where it is made, since the
// file's reading and writing go through it.
class HeldFile {
public:
    // The reads it still refuses before it lets go; -1 for all of them, until letGo.
    int busyReads = -1;

    explicit HeldFile(PlayerFile& file)
    {
        file.readFile = [this](const std::filesystem::path& path, std::size_t maxBytes) {
            if (!held())
                return readBounded(path, maxBytes);
            if (busyReads > 0)
                --busyReads;
            BoundedText busy;
            busy.found = true;
            busy.error = fileBusy;
            return busy;
        };
        file.writeFile = [this](const std::filesystem::path& path, const std::string& text) {
            return held() ? fileBusy : writeSafely(path, text);
        };
    }
    HeldFile(const HeldFile&) = delete;
    HeldFile& operator=(const HeldFile&) = delete;

    bool held() const { return busyReads != 0; }
    void letGo() { busyReads = 0; }
};

} // namespace mog::test
