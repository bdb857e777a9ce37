/*
 * Builds the debugger's text from the live instances, the shared script stack and the cached code,
 * and changes none of them. script_statement_text goes through the instances from the bottom up,
 * while nest_text walks the statements of each from the innermost out, because a saved frame is
 * found from the word where it ends. For each statement, describe puts the frame and its values
 * into words. How many values to expect comes from the helpers beside the stack's own layout, so
 * the two have to change together.
 */
#include "script/statement_text.h"

#include "engine/text.h"
#include "gamedata/names.h"
#include "script/cache.h"
#include "script/stack.h"
#include "script/variables.h"

#include <span>

namespace {

// clang-format off
constexpr std::array<std::string_view, 16> flow_names = {
    "do", "", "", "return", "if", "then", "else", "for", "", "", "while", "break", "continue",
    "exit", "exitreturn", "switch"};

// Indexed by Operator, so both must keep the same order. Entries 12 and 13, written << and >>, are
// less and greater, not shifts.
constexpr std::array<std::string_view, 23> operator_names = {
    "random", "exponent", "mod", "divide", "multiply", "subtract", "add", "xor", "or", "and",
    "equal", "!equal", "<<", ">>", "<=", ">=", "setvar", "inc", "dec", "not", "&&", "||", "^^"};
// clang-format on

std::string name_from(std::span<const std::string_view> names, int id, std::string_view family) {
    // An id outside the table and an empty entry inside it are treated alike: flow id 8 becomes
    // "flow8".
    if (is_index(id, std::ssize(names)) && !names[id].empty())
        return std::string(names[id]);
    return concat(family, id);
}

std::string statement_name(StatementKind kind, int value, int argument_count) {
    switch (kind) {
    case StatementKind::number:
        return concat(value);
    case StatementKind::flow:
        return name_from(flow_names, value, "flow");
    case StatementKind::global:
        return concat("global", value);
    case StatementKind::local:
        return local_var_name(value, argument_count);
    case StatementKind::math:
        return name_from(operator_names, value, "math");
    case StatementKind::command:
        return concat("cmd", value);
    case StatementKind::call:
        // This already names the called script, which is why script_statement_text does not name
        // it again.
        return scriptdisplayname(value, by_script_id);
    default:
        return concat("kind", static_cast<int>(kind));
    }
}

// A for loop and the assigning operators have a variable id as their first value, so that one is
// shown by name and the rest as numbers: 0, 1, 10 in a for loop gives "(global0,1,10)". No values
// give "()".
std::string value_list(const StatementFrame& statement, std::span<const int> values,
                       int argument_count) {
    const bool starts_with_variable =
        is_flow(statement, Flow::for_loop) ||
        (statement.kind == StatementKind::math && assigns(static_cast<Operator>(statement.value)));
    std::string list;
    for (const int value : values) {
        if (!list.empty())
            list += concat(",", value);
        else
            list = starts_with_variable ? variable_name(value, argument_count) : concat(value);
    }
    return concat("(", list, ")");
}

// values[1] is the SwitchMatch, present once it has been pushed after the switch's own value.
// While it is absent or still searching, argn decides: with argc 6, argn 3 gives "case()" and argn
// 5, the default, gives "else:".
std::string_view switch_part(const StatementFrame& statement, std::span<const int> values) {
    if (values.size() > 1 && static_cast<SwitchMatch>(values[1]) != SwitchMatch::searching)
        return " case:";
    return statement.argn >= statement.argc - 1 ? " else:" : " case()";
}

// How many values a flow statement has in front of its blocks; -1 for statements without blocks.
int values_before_block(const StatementFrame& statement) {
    if (statement.kind != StatementKind::flow)
        return -1;
    switch (static_cast<Flow>(statement.value)) {
    case Flow::do_block:
    case Flow::then_block:
    case Flow::else_block:
        return 0;
    case Flow::if_else:
    case Flow::while_loop:
    case Flow::switch_cases:
        return 1;
    case Flow::for_loop:
        return 4; // the variable, start, end and step
    default:
        return -1;
    }
}

// An if with three arguments reads "if() 0/3" while its condition is unknown and "if(1):" once
// that has given 1.
std::string describe(const StatementFrame& statement, std::span<const int> values,
                     int argument_count) {
    const std::string name = statement_name(statement.kind, statement.value, argument_count);
    const std::string position = concat(" ", statement.argn, "/", statement.argc);
    const int heading = values_before_block(statement);
    if (statement.argc == 0)
        return name + "()";
    if (heading == 0)
        return concat(name, position, ":");
    if (heading < 0 || std::ssize(values) < heading)
        return concat(name, value_list(statement, values, argument_count), position);
    // Cutting the values to the heading leaves out the results of blocks, and a switch's match and
    // argument value.
    return concat(name, value_list(statement, values.first(heading), argument_count),
                  is_flow(statement, Flow::switch_cases) ? switch_part(statement, values) : ":");
}

// The number or variable that the current statement is about to take, if that is what comes next.
std::string coming_leaf(const ScriptInstance& instance) {
    const StatementFrame& statement = instance.statement;
    // With argn equal to argc there is no argument word to read, and without a cache slot there is
    // no code to read it from.
    if (instance.state != ScriptState::next || statement.argn >= statement.argc ||
        instance.cache_slot == not_cached)
        return {};
    const CompiledScript& script = script_cache[instance.cache_slot].script;
    const int at = arguments_of(script.code, statement.ptr)[statement.argn];
    // The argument word is data from the script and may point outside the code, even when the
    // statement holding it is sound.
    if (!is_index(at, script.size()) || script.shapes[at] != Shape::immediate)
        return {};
    const auto kind = kind_at(script.code, at);
    // Whole arithmetic expressions and blocks can be immediate too, but they are not a single
    // number or variable.
    if (takes_arguments(kind))
        return {};
    return " " +
           statement_name(kind, script.code[at + statement_word::value], instance.argument_count);
}

// Walks the instance's part of the stack from the innermost statement out.
std::string nest_text(int index) {
    const ScriptInstance& instance = script_instances[index];
    if (instance.state == ScriptState::starting)
        return {};
    // An instance's part of the stack ends where that of the next one begins.
    int top = index == nowscript ? script_stack.used : script_instances[index + 1].stack_base;
    StatementFrame statement = instance.statement;
    // A command or a call that has run has taken its values with it.
    int held = instance.state == ScriptState::next ? values_between_arguments(statement) : 0;
    std::string text = coming_leaf(instance);
    for (int depth = instance.depth;; --depth) {
        // This statement's values and one frame for each level around it must fit above
        // stack_base. With held 2, depth 1 and 6 words present, 2 + 5 - 6 leaves 1 missing.
        // Testing before the reads below keeps them out of the part of the instance underneath.
        const int shortfall = held + depth * frame_words - (top - instance.stack_base);
        if (shortfall > 0)
            return concat(text, " state corrupt; stack underflow ", shortfall);
        top -= held;
        const auto values = std::span(script_stack.values).subspan(top, held);
        text.insert(0, " " + describe(statement, values, instance.argument_count));
        if (depth == 0)
            break;
        // This moves top below the frame, where the values of the enclosing statement end.
        statement = pop_saved_frame(top);
        held = values_under_frame(statement);
    }
    // The root has no saved frame beneath it, so its values should begin exactly at stack_base.
    if (top > instance.stack_base)
        text += concat(" state corrupt; stack garbage ", top - instance.stack_base);
    return text;
}

} // namespace

// A single instance, which must lie from 0 to nowscript, is given without its script's name. For
// all_instances the text is empty if nowscript is negative.
std::string script_statement_text(int instance) {
    if (instance != all_instances)
        return trimmed(nest_text(instance));
    std::string text;
    for (int index = 0; index <= nowscript; ++index) {
        // A called script is named by the statement that called it.
        const bool named = index > 0 && !script_instances[index - 1].suspended &&
                           script_instances[index - 1].statement.kind == StatementKind::call;
        if (!named)
            text += " " + scriptdisplayname(script_instances[index].id, by_script_id);
        text += ":" + nest_text(index);
    }
    return trimmed(text);
}

// Arguments come first among the locals: with argument_count 2, local 1 is "arg1" and local 2 is
// "var0".
std::string local_var_name(int local, int argument_count) {
    if (argument_count == unknown_argument_count)
        return concat("local", local);
    return local < argument_count ? concat("arg", local) : concat("var", local - argument_count);
}

std::string variable_name(int id, int argument_count) {
    return id >= 0 ? concat("global", id) : local_var_name(local_of_variable(id), argument_count);
}
