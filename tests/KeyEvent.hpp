#pragma once

#include "shell/KeyEvent.hpp"

namespace mog::test {

// The tests build their key events as the game's gamepad and focus handling do.
using mog::keyEvent;

} // namespace mog::test
