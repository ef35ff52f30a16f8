#include "RandCount.hpp"

#include <atomic>
#include <cstdlib>
#include <dlfcn.h>

namespace {
std::atomic<std::uint64_t> calls{0};
} // namespace

// Stands in for the C library's rand() in the whole test program, the game's code included.
extern "C" int rand() noexcept
{
    using Rand = int (*)();
    static const auto libraryRand = reinterpret_cast<Rand>(dlsym(RTLD_NEXT, "rand"));
    ++calls;
    return libraryRand();
}

namespace mog::test {

std::uint64_t randCalls()
{
    return calls;
}

} // namespace mog::test
