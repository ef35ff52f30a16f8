#pragma once

namespace mog {

// The operating systems disagree on the D-pad's vertical axis: up is positive on Windows and
// negative on Linux, which reports it as the kernel does.
#ifdef _WIN32
constexpr bool povUpIsPositiveHere = true;
#else
constexpr bool povUpIsPositiveHere = false;
#endif

} // namespace mog
