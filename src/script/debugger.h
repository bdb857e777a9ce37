// The script debugger: an overlay on the map screen, and single-stepping.
#pragma once

// One of the levels below; while stepping, the debugger adds bits of its own.
inline int script_debug_mode = 0;

namespace debug_level {
constexpr int off = 0;
constexpr int overlay = 1;
constexpr int advanced = 2;
} // namespace debug_level

// Bits of script_debug_mode: where the stepper is to call debugger_step_hook.
namespace debug_bit {
constexpr int statements = 3; // before each, and after a script has ended
constexpr int for_tests = 6;
} // namespace debug_bit

// Off, overlay, advanced and off again, also in the middle of a step.
void cycle_script_debug_mode();

enum class StepReason { statement, script_ended, frame, for_test };

// Stops in the debugger when the step that was asked for is complete; with no step under way, at
// every frame.
void debugger_step_hook(StepReason reason);
// Draws over draw_page, or shows itself and reads keys until one ends the stop.
void script_debugger(bool overlay_only);
