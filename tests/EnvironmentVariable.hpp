#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <utility>

namespace mog::test {

// Sets the environment variable, or unsets it given nothing. Windows has no empty variables:
// there an empty value unsets it too.
inline void setEnvironment(const std::string& name, const std::optional<std::string>& value)
{
#ifdef _WIN32
    _putenv_s(name.c_str(), value ? value->c_str() : "");
#else
    if (value)
        setenv(name.c_str(), value->c_str(), 1);
    else
        unsetenv(name.c_str());
#endif
}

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

    void set(const std::optional<std::string>& value) { setEnvironment(name, value); }
};

} // namespace mog::test
