// What passes between the stepper and the command that it runs.
//
// A command may trigger scripts or end them all: it still runs once, and its script goes on with
// its result when its turn comes again.
#pragma once

#include "script/instances.h"

#include <array>
#include <optional>
#include <span>
#include <string>

// Runs the command described below. app/ sets it; until then commands do nothing.
inline void (*command_hook)() = [] {};

inline int command_id = 0;
inline int command_arg_count = 0;
// Arguments that the statement does not supply are 0.
inline std::array<int, max_command_arguments> command_args{};
// The value of the last command, operator or finished statement; 0 when a command starts.
inline int command_result = 0;

// The script waits in this command until run_scripts releases it.
void begin_wait(int argument = 0);

// Starts a script whose return value becomes the value of the running statement. False when it did
// not start.
bool call_script(int id, std::span<const int> arguments);

// A literal of the running script; nothing when it has no string table. One that lies outside the
// table gives nothing too, after a script error that ends all scripts.
std::optional<std::string> script_literal(int offset);

// The stepper's side: run the current statement, whose arguments are on the stack.
void execute_command(ScriptInstance& instance);
void execute_call(ScriptInstance& instance);
