// How the stepper moves on from a statement: back to its parent, or as a flow statement decides.
// Everything here works on the current instance.
#pragma once

#include "script/command_call.h"
#include "script/stack.h"

// These look at each argument's value before they go on to another.
inline bool takes_one_at_a_time(const StatementFrame& statement) {
    if (statement.kind == StatementKind::flow)
        return is_flow(statement, Flow::if_else) ||
               static_cast<Flow>(statement.value) >= Flow::for_loop;
    return statement.kind == StatementKind::math &&
           static_cast<Operator>(statement.value) >= Operator::logical_and;
}

// Gives the current statement the value of one more argument.
inline void accept_argument(ScriptInstance& instance, int value) {
    StatementFrame& statement = instance.statement;
    push_value(value);
    ++statement.argn;
    const bool goes_on = statement.argn < statement.argc && !takes_one_at_a_time(statement);
    instance.state = goes_on ? ScriptState::arguments : ScriptState::next;
}

// Makes the parent statement current again. False at the root: the script is done.
inline bool restore_parent(ScriptInstance& instance) {
    if (instance.depth == 0) {
        instance.state = ScriptState::done;
        return false;
    }
    --instance.depth;
    instance.statement = pop_saved_frame(script_stack.used);
    return true;
}

inline void return_to_parent(ScriptInstance& instance) {
    if (restore_parent(instance))
        accept_argument(instance, command_result);
}

// Ends the current statement between two of its arguments, with a value of 0.
inline void abandon_statement(ScriptInstance& instance) {
    drop_values(values_between_arguments(instance.statement));
    command_result = 0;
    instance.state = ScriptState::returning;
}

// For a flow statement with at least one argument evaluated and at least one to go.
void steer_flow(ScriptInstance& instance);
// For one that has none to go.
void execute_flow(ScriptInstance& instance);
