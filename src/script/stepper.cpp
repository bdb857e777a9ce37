/*
 * Runs scripts as a state machine, one state of the topmost instance at a time. A statement
 * alternates between next, which decides whether another argument is needed or the statement can
 * be executed, and arguments, which evaluates one at once or descends into it. Descending saves
 * the current frame on the shared script stack, above the values gathered so far, and
 * command_result carries the result of a finished statement. Shapes worked out when the script was
 * loaded are checked before a statement is entered, so the code that follows can index its words
 * directly.
 */
#include "script/stepper.h"

#include "engine/debug_log.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "gamedata/names.h"
#include "platform/clock.h"
#include "script/arithmetic.h"
#include "script/cache.h"
#include "script/debugger.h"
#include "script/errors.h"
#include "script/flow.h"
#include "script/variables.h"

namespace {

// Beyond one word for each argument: a frame, and what a switch keeps.
constexpr int spare_stack_words = 10;

bool debugger_is_stepping() {
    return has_bit(script_debug_mode, debug_bit::statements);
}

// An index outside the code counts as unsound, so argument words can be passed in unchecked.
Shape shape_at(const CompiledScript& script, int at) {
    return is_index(at, script.size()) ? script.shapes[at] : Shape::unsound;
}

// Ends the scripts over a statement that can be neither evaluated nor entered.
void reject_statement(const CompiledScript& script, int at) {
    // The shape is tested before any word is read, since an unsound statement may lie outside the
    // code.
    const Shape shape = shape_at(script, at);
    if (shape == Shape::unsound)
        return abort_scripts(concat("Corrupt statement at ", at));
    if (shape == Shape::circular)
        return abort_scripts(concat("Statement at ", at, " contains itself"));
    const int kind = script.code[at + statement_word::kind];
    if (static_cast<StatementKind>(kind) <= StatementKind::noop)
        return abort_scripts(concat("Illegal statement type ", kind));
    const int variable = script.code[at + statement_word::value];
    if (static_cast<StatementKind>(kind) == StatementKind::global)
        return abort_scripts(concat("Illegal global variable id ", variable));
    // A leaf that is neither broken nor immediate has an illegal kind or a variable index out of
    // range. The other cases are gone by now, which leaves a local.
    report_bad_local(variable);
}

// Reads the first three words at `at`, so the caller must have ruled out a broken shape.
inline void enter_statement(ScriptInstance& instance, const CompiledScript& script, int at) {
    const int* const words = &script.code[at];
    instance.statement = {.ptr = at,
                          .kind = static_cast<StatementKind>(words[statement_word::kind]),
                          .value = words[statement_word::value],
                          .argc = words[statement_word::argc]};
    // Pushes do not check for room, so it is reserved here for all this statement will hold,
    // including its own frame if it descends: argc 3 reserves 13 words.
    reserve_stack(instance.statement.argc + spare_stack_words);
    // Keeps the result of an earlier statement from passing for this one's.
    command_result = 0;
}

// An empty script skips the test of the first word, which it does not have, and is then rejected
// as unsound.
void start_root_statement(ScriptInstance& instance, const CompiledScript& script) {
    if (script.size() > 0 && kind_at(script.code, root_statement) != StatementKind::flow)
        return abort_scripts(
            concat("Root script command not flow, but ", script.code[root_statement]));
    if (is_broken(shape_at(script, root_statement)))
        return reject_statement(script, root_statement);
    enter_statement(instance, script, root_statement);
    instance.state = ScriptState::next;
}

// The frame must be pushed before enter_statement overwrites it, and goes into room reserved when
// the outer statement was entered. The state stays at arguments unless there are none; without
// that change eval_argument would read an argument word that does not exist.
void descend(ScriptInstance& instance, const CompiledScript& script, int at) {
    push_frame(instance.statement);
    ++instance.depth;
    enter_statement(instance, script, at);
    if (instance.statement.argc == 0)
        instance.state = ScriptState::next;
}

// For leaves whose shape is immediate, which means that a global's or local's index has been found
// in range.
int leaf_value(const ScriptInstance& instance, const CompiledScript& script, int at) {
    const int value = script.code[at + statement_word::value];
    if (kind_at(script.code, at) == StatementKind::local)
        return script_heap[instance.heap_base + value];
    return kind_at(script.code, at) == StatementKind::global ? script_globals[value] : value;
}

// Evaluates the next argument of the current statement at once, or descends into it.
void eval_argument(ScriptInstance& instance, const CompiledScript& script) {
    const int at = arguments_of(script.code, instance.statement.ptr)[instance.statement.argn];
    const Shape shape = shape_at(script, at);
    if (is_broken(shape))
        return reject_statement(script, at);
    // Leaves are handled here without a frame, as they have no arguments to wait for.
    if (!takes_arguments(kind_at(script.code, at)))
        return shape == Shape::immediate
                   ? accept_argument(instance, leaf_value(instance, script, at))
                   : reject_statement(script, at);

    // The debugger steps through arithmetic as through everything else.
    const int expression = script.expression_at[at];
    if (expression == no_expression || debugger_is_stepping())
        return descend(instance, script, at);
    // command_result is set as well, just as execute_math would leave it after stepping through
    // the same arithmetic.
    command_result = eval_expression(script.expressions[expression], script.code);
    accept_argument(instance, command_result);
}

// Descending can leave the state unchanged, so one call may go down several levels, which
// out_of_steps counts as a single step.
void eval_arguments(ScriptInstance& instance, const CompiledScript& script) {
    while (instance.state == ScriptState::arguments)
        eval_argument(instance, script);
}

// Values lie in the order of the arguments, so with two operands the first is at position 2 and
// the second at 1. Missing operands count as 0 and those after the second are ignored. Both are
// read before abandon_statement because positions count from the top of the stack. The operator is
// read after it, so that call must leave instance.statement as it is.
void execute_math(ScriptInstance& instance) {
    const int argc = instance.statement.argc;
    const int a = argc > 0 ? value_from_top(argc) : 0;
    const int b = argc > 1 ? value_from_top(argc - 1) : 0;
    abandon_statement(instance);
    command_result = eval_math(static_cast<Operator>(instance.statement.value), a, b);
}

// Reached once argn has caught up with argc. The default case is for kinds above call, which are
// entered like others that take arguments.
void execute_statement(ScriptInstance& instance) {
    const StatementFrame& statement = instance.statement;
    switch (statement.kind) {
    case StatementKind::flow:
        return execute_flow(instance);
    case StatementKind::math:
        return execute_math(instance);
    case StatementKind::command:
        return execute_command(instance);
    case StatementKind::call:
        return execute_call(instance);
    default:
        abort_scripts(concat("illegal kind ", static_cast<int>(statement.kind), " ",
                             statement.value, " in stnext"));
    }
}

// Between two arguments, or before the first.
void steer_statement(ScriptInstance& instance) {
    const StatementFrame& statement = instance.statement;
    // Before the first argument there is nothing to decide. After it, a flow statement chooses for
    // itself what to run next.
    if (statement.argn > 0 && statement.kind == StatementKind::flow)
        return steer_flow(instance);
    if (statement.argn > 0 && statement.kind == StatementKind::math &&
        first_operand_decides(static_cast<Operator>(statement.value), value_from_top(1))) {
        // The result is the truth of the operand, not the operand: 5 || x gives 1 and 0 && x gives
        // 0, and x is not evaluated. It is kept in a local because it must be read before the
        // statement is abandoned and stored afterwards.
        const int result = value_from_top(1) != 0;
        abandon_statement(instance);
        command_result = result;
        return;
    }
    instance.state = ScriptState::arguments;
}

void take_next_step(ScriptInstance& instance) {
    // The hook runs before the step, while the statement's values are still on the stack for the
    // debugger to show.
    if (debugger_is_stepping())
        debugger_step_hook(StepReason::statement);
    if (instance.statement.argn < instance.statement.argc)
        steer_statement(instance);
    else
        execute_statement(instance);
}

void end_current_script(Resumed& resumed) {
    // Has to be read first, since finish_script changes which instance is current.
    const int finished_id = current_instance().id;
    const ScriptEnd end = finish_script();
    if (end == ScriptEnd::none_left)
        return;
    if (end == ScriptEnd::resumed_suspended) {
        // A waiting script is left in that state, so the loop in step_statements returns and its
        // caller learns of the wait through `resumed`. Otherwise the loop goes on stepping it.
        const bool waiting = current_instance().state == ScriptState::waiting;
        resumed = waiting ? Resumed::waiting_script : Resumed::running_script;
        if (!waiting) {
            debuglogwrite("WANTIMMEDIATE BUG");
            debuglogwrite(concat(scriptdisplayname(finished_id, by_script_id),
                                 " terminated, setting wantimmediate on ",
                                 scriptdisplayname(current_instance().id, by_script_id)));
        }
    }
    if (debugger_is_stepping())
        debugger_step_hook(StepReason::script_ended);
}

// A script may loop for as long as its author likes, but a fuzzer has to get on: the scripts of a
// frame end after so many steps, or after so long in slow commands such as fades.
struct StepBudget {
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    int steps = 0;
    double started = platform::timer_seconds();
#endif
};

// Counts one step per call. In other builds the budget is empty and this gives false every time.
bool out_of_steps([[maybe_unused]] StepBudget& budget) {
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
    constexpr int max_fuzzing_steps = 100'000;
    constexpr double max_fuzzing_seconds = 10;
    if (++budget.steps > max_fuzzing_steps ||
        platform::timer_seconds() - budget.started > max_fuzzing_seconds) {
        end_all_scripts();
        return true;
    }
#endif
    return false;
}

} // namespace

// Needs a current instance on entry, as its script is loaded before nowscript is tested. Each turn
// handles one state and fetches the instance anew, because a step may have started or ended a
// script.
Resumed step_statements() {
    Resumed resumed = Resumed::nothing;
    StepBudget budget;
    reload_script(current_instance(), true);
    while (nowscript >= 0 && !out_of_steps(budget)) {
        ScriptInstance& instance = current_instance();
        // Whatever the last step loaded may have pushed this script out of the cache.
        if (instance.cache_slot == not_cached && !reload_script(instance, true))
            break;
        // Valid for this turn only, as a later load may give the cache slot to another script.
        const CompiledScript& script = script_cache[instance.cache_slot].script;
        switch (instance.state) {
        case ScriptState::starting:
            start_root_statement(instance, script);
            break;
        case ScriptState::arguments:
            eval_arguments(instance, script);
            break;
        case ScriptState::next:
            take_next_step(instance);
            break;
        case ScriptState::returning:
            return_to_parent(instance);
            break;
        case ScriptState::done:
            end_current_script(resumed);
            break;
        // Waiting is among the states not handled above; the instance keeps its state, frames and
        // values for a later call.
        default:
            return resumed;
        }
    }
    return resumed;
}
