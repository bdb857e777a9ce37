// The ids of the commands that only wait. They stand here, and not with the other commands, because
// the debugger names them.
#pragma once

namespace wait_id {
constexpr int ticks = 1;
constexpr int all = 2;
constexpr int hero = 3;
constexpr int npc = 4;
constexpr int key = 9;
constexpr int camera = 42;
constexpr int textbox = 59;
constexpr int scancode = 244;
} // namespace wait_id
