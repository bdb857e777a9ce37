// Running scripts form a stack of instances. Only the topmost runs; a script started by a trigger
// suspends the one below it until it ends.
#pragma once

#include "script/statements.h"

#include <array>
#include <initializer_list>
#include <string_view>

// The debugger shows these as numbers.
enum class ScriptState {
    none,
    waiting,   // in a command, until run_scripts releases it
    starting,  // its root statement has not been read yet
    returning, // the statement is finished, and command_result is its value
    next,      // to choose between another argument and executing the statement
    arguments, // to evaluate the next argument
    done,
    calling, // until the instance above gives its return value
};

// A statement in the middle of being evaluated.
struct StatementFrame {
    int ptr = 0; // its word index
    StatementKind kind{};
    int value = 0;
    int argc = 0;
    int argn = 0; // arguments evaluated so far
};

struct ScriptInstance {
    int id = 0;
    int cache_slot = 0; // not_cached once its script has been evicted
    int heap_base = 0;  // its locals in script_heap, arguments first
    int local_count = 0;
    int argument_count = 0;
    int stack_base = 0; // where its part of script_stack begins
    int depth = 0;      // frames saved there

    ScriptState state = ScriptState::none;
    bool suspended = false; // by the triggered script above; it resumes in the same state
    StatementFrame statement;
    int wait_argument = 0;
    int kept_result = 0; // of its last command, which may have triggered a script
    int return_value = 0;
};

constexpr int max_script_instances = 128;
constexpr int script_heap_size = 2048;

inline std::array<ScriptInstance, max_script_instances> script_instances;

// A script may use more locals than its header counts: they are only not cleared, nor kept from
// the scripts above. The heap's second half gives even the topmost instance room for that.
constexpr int max_locals = script_heap_size;
inline std::array<int, script_heap_size + max_locals> script_heap{};

// The topmost instance; -1 when no script runs.
inline int nowscript = -1;

inline ScriptInstance& current_instance() {
    return script_instances[nowscript];
}

// Locals in use, over all instances.
int script_heap_used();

enum class ScriptStart { failed, started, not_started };

// What a script's number means: its own id, or a trigger number as game data stores them.
constexpr int by_script_id = 0;
constexpr int game_trigger_table = 1;

// Starts a script on top of the others. `trigger` names the occasion in error messages.
ScriptStart start_script(int id, bool suspend_below, std::string_view trigger, int table);
// Arguments that the current instance does not take are dropped.
void set_script_arg(int index, int value);

// start_script for a trigger number from game data, with its arguments. True when it started.
bool trigger_script(int trigger_number, std::string_view trigger,
                    std::initializer_list<int> arguments = {});

// Caches the instance's script again if it was evicted. When that fails all scripts end: false.
bool reload_script(ScriptInstance& instance, bool count_use);

enum class ScriptEnd { returned_to_caller, none_left, resumed_suspended };

// Removes the current instance, which is done.
ScriptEnd finish_script();

// Safe at any moment: the stepper finds the state of the instance it was working on to be none.
void end_all_scripts();
// Also empties the script cache.
void reset_interpreter();
