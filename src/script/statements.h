// The format of compiled code. A script is a tree of statements with its root at word 0. Each
// statement is its kind and its value; those that take arguments go on with their count and the
// word index of each.
#pragma once

#include <span>

constexpr int root_statement = 0;
constexpr int max_command_arguments = 33;

namespace statement_word {
constexpr int kind = 0;
constexpr int value = 1;
constexpr int argc = 2;
constexpr int arguments = 3;
} // namespace statement_word

// What a statement's value is.
enum class StatementKind {
    noop,
    number,
    flow,    // a Flow
    global,  // an index into script_globals
    local,   // an index into the instance's locals
    math,    // an Operator
    command, // a command id
    call,    // a script id
};

enum class Flow {
    do_block = 0,
    set_return = 3, // value; the script goes on
    if_else = 4,    // condition, then_block, else_block
    then_block = 5,
    else_block = 6,
    for_loop = 7,     // variable id, start, end, step, do_block
    while_loop = 10,  // condition, do_block
    break_out = 11,   // how many do_blocks
    continue_on = 12, // how many do_blocks
    exit = 13,
    exit_return = 14,  // value
    switch_cases = 15, // value, then case values and do_blocks; the last is the default
};

enum class Operator {
    random,
    exponent,
    mod,
    divide,
    multiply,
    subtract,
    add,
    bit_xor,
    bit_or,
    bit_and,
    equal,
    not_equal,
    less,
    greater,
    less_or_equal,
    greater_or_equal,
    setvar, // the first operand of these three is a variable id
    inc,
    dec,
    logical_not,
    logical_and, // these two skip their second operand when the first decides
    logical_or,
    logical_xor,
};

constexpr StatementKind kind_at(std::span<const int> code, int at) {
    return static_cast<StatementKind>(code[at + statement_word::kind]);
}

// The word index of each argument of a statement that lies wholly inside the code.
constexpr std::span<const int> arguments_of(std::span<const int> code, int at) {
    return code.subspan(at + statement_word::arguments, code[at + statement_word::argc]);
}

// It runs its arguments in turn, and its value is 0.
constexpr bool is_block(Flow flow) {
    return flow == Flow::do_block || flow == Flow::then_block || flow == Flow::else_block;
}

constexpr bool assigns(Operator op) {
    return op >= Operator::setvar && op <= Operator::dec;
}

// If so, the result is whether that operand is non-zero.
constexpr bool first_operand_decides(Operator op, int operand) {
    return operand == 0 ? op == Operator::logical_and : op == Operator::logical_or;
}

// Unknown kinds above the last one count too; they are reported once their arguments are done.
constexpr bool takes_arguments(StatementKind kind) {
    return kind == StatementKind::flow || kind >= StatementKind::math;
}
