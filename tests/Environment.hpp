#pragma once

#include <cstdint>
#include <cstdlib>

namespace mog::test {

// A whole number from the environment, for the soaks' length and seed; the fallback where unset.
inline std::int64_t fromEnvironment(const char* name, std::int64_t fallback)
{
    const char* value = std::getenv(name);
    return value ? std::atoll(value) : fallback;
}

} // namespace mog::test
