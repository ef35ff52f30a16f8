#pragma once

#include <SFML/System/NonCopyable.hpp>

namespace sf {

// Drawing needs no context in the browser: one made for the tests' sake does nothing.
class Context : NonCopyable {
public:
    Context() = default;
    bool setActive(bool = true) { return true; }
};

} // namespace sf
