#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace mog::test {

// Sets an environment variable (or unsets it, given nothing) while it lives, and puts the
// value before back when it goes.
class EnvironmentVariable {
public:
    EnvironmentVariable(std::string variable, const std::optional<std::string>& value)
        : name(std::move(variable))
    {
        if (const char* old = std::getenv(name.c_str()))
            previous = old;
        set(value);
    }

    ~EnvironmentVariable() { set(previous); }

    EnvironmentVariable(const EnvironmentVariable&) = delete;
    EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;

private:
    std::string name;
    std::optional<std::string> previous;

    void set(const std::optional<std::string>& value)
    {
        if (value)
            setenv(name.c_str(), value->c_str(), 1);
        else
            unsetenv(name.c_str());
    }
};

} // namespace mog::test
