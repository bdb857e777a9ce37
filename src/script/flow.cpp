#include "script/flow.h"

#include "engine/text.h"
#include "script/cache.h"
#include "script/debugger.h"
#include "script/errors.h"
#include "script/variables.h"

namespace {

// The arguments of the flow statements, by position.
namespace if_argument {
constexpr int then_block = 1;
constexpr int else_block = 2;
} // namespace if_argument

namespace while_argument {
constexpr int condition = 0;
constexpr int block = 1;
constexpr int count = 2;
} // namespace while_argument

namespace for_argument {
constexpr int variable = 0;
constexpr int start = 1;
constexpr int end = 2;
constexpr int step = 3;
constexpr int block = 4;
constexpr int count = 5;
} // namespace for_argument

namespace switch_argument {
constexpr int first_case = 1; // after the value that the cases are compared with
} // namespace switch_argument

// Of an argument that the current statement has evaluated.
int held_value(const ScriptInstance& instance, int argument) {
    return value_from_top(instance.statement.argn - argument);
}

// Forgets the values from that argument on, to evaluate it again.
void rewind_to(ScriptInstance& instance, int argument) {
    drop_values(instance.statement.argn - argument);
    instance.statement.argn = argument;
}

void go_on_if(ScriptInstance& instance, bool condition) {
    if (condition)
        instance.state = ScriptState::arguments;
    else
        abandon_statement(instance);
}

void steer_if(ScriptInstance& instance) {
    StatementFrame& statement = instance.statement;
    if (statement.argn == if_argument::then_block) {
        if (value_from_top(1) == 0)
            accept_argument(instance, 0); // in place of the block that is skipped
        go_on_if(instance, statement.argn < statement.argc);
    } else if (statement.argn == if_argument::else_block) {
        abandon_statement(instance);
    } else {
        abort_scripts("if statement overstepped bounds");
    }
}

void steer_while(ScriptInstance& instance) {
    if (instance.statement.argn == while_argument::block)
        go_on_if(instance, value_from_top(1) != 0);
    else
        abort_scripts("while statement has jumped the curb");
}

// A loop's next round begins like a statement of its own: the debugger may stop before it.
void begin_round() {
    if (has_bit(script_debug_mode, debug_bit::statements))
        debugger_step_hook(StepReason::statement);
}

void repeat_while(ScriptInstance& instance) {
    if (instance.statement.argn != while_argument::count)
        return abort_scripts(
            concat("while fell out of bounds, landed on ", instance.statement.argn));
    rewind_to(instance, while_argument::condition);
    begin_round();
    instance.state = ScriptState::arguments;
}

void test_for(ScriptInstance& instance) {
    if (has_bit(script_debug_mode, debug_bit::for_tests))
        debugger_step_hook(StepReason::for_test);
    const int end = held_value(instance, for_argument::end);
    const int step = held_value(instance, for_argument::step);
    const int value = read_script_var(held_value(instance, for_argument::variable));
    const bool past_end = (value > end && step > 0) || (value < end && step < 0);
    if (nowscript >= 0) // the read may have ended the scripts
        go_on_if(instance, !past_end);
}

void steer_for(ScriptInstance& instance) {
    switch (instance.statement.argn) {
    case for_argument::start:
    case for_argument::step:
        instance.state = ScriptState::arguments;
        break;
    case for_argument::end:
        instance.state = ScriptState::arguments;
        write_script_var(held_value(instance, for_argument::variable),
                         held_value(instance, for_argument::start));
        break;
    case for_argument::block:
        test_for(instance);
        break;
    default:
        abort_scripts("for statement is being difficult");
    }
}

void repeat_for(ScriptInstance& instance) {
    if (instance.statement.argn != for_argument::count) {
        abort_scripts(concat("for fell out of bounds, landed on ", instance.statement.argn));
        return;
    }
    rewind_to(instance, for_argument::block);
    add_to_script_var(held_value(instance, for_argument::variable),
                      held_value(instance, for_argument::step));
    if (nowscript < 0) // the variable may have ended the scripts
        return;
    begin_round();
    test_for(instance);
}

bool argument_is_block(const ScriptInstance& instance, int argument) {
    const CompiledScript& script = script_cache[instance.cache_slot].script;
    const int at = arguments_of(script.code, instance.statement.ptr)[argument];
    return is_index(at, script.size()) && kind_at(script.code, at) == StatementKind::flow;
}

// Skips to the next block after a match, otherwise to the next case value or the default. The
// last block is the default even when case values stand before it: it may serve both.
void skip_to_case(ScriptInstance& instance, SwitchMatch match) {
    StatementFrame& statement = instance.statement;
    for (; statement.argn < statement.argc; ++statement.argn) {
        const bool block = argument_is_block(instance, statement.argn);
        const bool is_last = statement.argn == statement.argc - 1;
        if (match == SwitchMatch::matched ? block : !block || is_last) {
            drop_values(switch_held::match); // the argument's value and the old match
            push_value(static_cast<int>(match));
            instance.state = ScriptState::arguments;
            return;
        }
    }
    abandon_statement(instance);
}

void steer_switch(ScriptInstance& instance) {
    if (instance.statement.argn == switch_argument::first_case) {
        push_value(static_cast<int>(SwitchMatch::searching));
        instance.state = ScriptState::arguments;
        return;
    }
    const auto match = static_cast<SwitchMatch>(value_from_top(switch_held::match));
    const bool value_matches =
        value_from_top(switch_held::argument_value) == value_from_top(switch_held::own_value);
    if (match == SwitchMatch::matched)
        abandon_statement(instance);
    else if (match == SwitchMatch::continuing || value_matches)
        skip_to_case(instance, SwitchMatch::matched);
    else
        skip_to_case(instance, SwitchMatch::searching);
}

// The value of a statement that takes one; any before the last are dropped with it.
int take_value(const ScriptInstance& instance) {
    const int value = value_from_top(1);
    drop_values(instance.statement.argn);
    return value;
}

// Leaves that many do blocks, as if the outermost had ended. False when that ends the script.
bool unwind_frames(ScriptInstance& instance, int blocks) {
    while (blocks > 0 && restore_parent(instance)) {
        drop_values(values_under_frame(instance.statement));
        if (is_flow(instance.statement, Flow::do_block))
            --blocks;
    }
    return_to_parent(instance);
    return instance.state != ScriptState::done;
}

bool is_loop(const StatementFrame& statement) {
    return is_flow(statement, Flow::for_loop) || is_flow(statement, Flow::while_loop);
}

void break_out(ScriptInstance& instance) {
    if (unwind_frames(instance, take_value(instance)) && is_loop(instance.statement))
        abandon_statement(instance);
}

// A loop goes round, a switch on into its next block, and any other block starts again.
void continue_on(ScriptInstance& instance) {
    if (!unwind_frames(instance, take_value(instance)))
        return;
    const StatementFrame& statement = instance.statement;
    if (is_flow(statement, Flow::switch_cases) && statement.argn > switch_argument::first_case) {
        value_from_top(switch_held::match) = static_cast<int>(SwitchMatch::continuing);
    } else if (!is_loop(statement)) {
        rewind_to(instance, statement.argn - 1);
    }
}

} // namespace

void steer_flow(ScriptInstance& instance) {
    switch (static_cast<Flow>(instance.statement.value)) {
    case Flow::if_else:
        return steer_if(instance);
    case Flow::while_loop:
        return steer_while(instance);
    case Flow::for_loop:
        return steer_for(instance);
    case Flow::switch_cases:
        return steer_switch(instance);
    default:
        instance.state = ScriptState::arguments;
    }
}

void execute_flow(ScriptInstance& instance) {
    switch (static_cast<Flow>(instance.statement.value)) {
    case Flow::while_loop:
        return repeat_while(instance);
    case Flow::for_loop:
        return repeat_for(instance);
    case Flow::break_out:
        return break_out(instance);
    case Flow::continue_on:
        return continue_on(instance);
    case Flow::set_return:
        instance.return_value = take_value(instance);
        instance.state = ScriptState::returning;
        return;
    case Flow::exit_return:
        instance.return_value = take_value(instance);
        [[fallthrough]];
    case Flow::exit:
        instance.state = ScriptState::done;
        return;
    default:
        return abandon_statement(instance);
    }
}
