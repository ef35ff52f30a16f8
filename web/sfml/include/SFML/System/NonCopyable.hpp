/*
 * Deletes copying for derived classes; protected members keep it a base only.
 */
#pragma once

namespace sf {

class NonCopyable {
protected:
    NonCopyable() = default;
    ~NonCopyable() = default;

private:
    NonCopyable(const NonCopyable&) = delete;
    NonCopyable& operator=(const NonCopyable&) = delete;
};

} // namespace sf
