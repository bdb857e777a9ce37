// The script debugger: an overlay on the map screen, and single-stepping.
#pragma once

#include <string>

// One of the levels below; while stepping, the debugger adds bits of its own.
inline int script_debug_mode = 0;

namespace debug_level {
constexpr int off = 0;
constexpr int overlay = 1;
constexpr int advanced = 2;
} // namespace debug_level

enum class StepReason { statement, script_ended, frame, for_test };

// Stops in the debugger when the step that was asked for is complete.
void debugger_step_hook(StepReason reason);
void script_debugger(bool overlay_only);

constexpr int all_instances = -1;
std::string script_statement_text(int instance);
