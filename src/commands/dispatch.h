// Finds and runs the command that a script has reached.
#pragma once

// The stepper's command_hook: see script/command_call.h.
void dispatch_command();
