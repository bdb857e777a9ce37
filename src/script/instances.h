// Running scripts form a stack of instances. Only the topmost runs; a script started by a trigger
// suspends the one below it until it ends.
#pragma once

#include <initializer_list>
#include <string_view>

// The topmost instance; -1 when no script runs.
inline int nowscript = -1;

enum class ScriptStart { failed, started, not_started };

// What a script's number means: its own id, or a trigger number as game data stores them.
constexpr int by_script_id = 0;
constexpr int game_trigger_table = 1;

// Starts a script on top of the others. `trigger` names the occasion in error messages.
ScriptStart start_script(int id, bool suspend_below, std::string_view trigger, int table);
void set_script_arg(int index, int value);

// start_script for a trigger number from game data, with its arguments. True when it started.
bool trigger_script(int trigger_number, std::string_view trigger,
                    std::initializer_list<int> arguments = {});

void end_all_scripts();
// Also empties the script cache.
void reset_interpreter();
