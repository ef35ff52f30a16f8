// The kill test's child: rewrites the records file given, the two kill-test files in turn,
// the way the game saves its records (under the lock), until it is killed.
// Usage: rewrite_records FILE
#include "KillTestRecords.hpp"
#include "save/PlayerFile.hpp"

#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: rewrite_records FILE\n");
        return 2;
    }
    mog::PlayerFile file("records", argv[1]);
    const std::string texts[2] = {mog::test::killTestRecords(0), mog::test::killTestRecords(1)};
    for (unsigned i = 1;; ++i) {
        const mog::SaveOutcome outcome = file.update([&](const std::optional<std::string>&) { return texts[i % 2]; });
        if (outcome == mog::SaveOutcome::Failed)
            return 1;
    }
}
