#pragma once

#include <cstdint>

namespace mog::test {

// How many times the C library's rand() has been called in this test program so far. The
// program's own rand() counts each call and hands it to the C library's, so the game draws
// exactly the numbers it always does.
std::uint64_t randCalls();

} // namespace mog::test
