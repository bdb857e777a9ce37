/*
 * Turns a statement tree into a flat list in which an operand's operations stand before the
 * operation that uses them. flatten and flatten_math call each other down the tree, append to one
 * shared Expression, and hand back an Operand that tells where the value will lie. Numbers and
 * variables need no operation.
 */
#include "script/expressions.h"

namespace {

constexpr Operand zero{};

Operand add_operation(Expression& expression, Operator op, Operand a, Operand b) {
    expression.operations.push_back({op, a, b});
    // Taken after the push: operation 0 leaves result 1.
    return {Bank::results, static_cast<int>(expression.operations.size())};
}

Operand flatten(Expression& expression, std::span<const int> code, int at);

Operand flatten_math(Expression& expression, std::span<const int> code, int at) {
    const auto op = static_cast<Operator>(code[at + statement_word::value]);
    const std::span<const int> operands = arguments_of(code, at);
    Operand a = flatten(expression, code, operands[0]);
    if (operands.size() == 1)
        return add_operation(expression, op, a, zero);

    const int test = static_cast<int>(expression.operations.size());
    const bool has_shortcut = op == Operator::logical_and || op == Operator::logical_or;
    const bool a_is_variable = a.bank == Bank::globals || a.bank == Bank::locals;
    if (has_shortcut)
        add_operation(expression, op, a, zero);
    else if (a_is_variable && takes_arguments(kind_at(code, operands[1])))
        a = add_operation(expression, Operator::add, a, zero); // the second operand may change it

    const Operand b = flatten(expression, code, operands[1]);
    // With a global on each side of &&, the test is operation 0 and the full && operation 1, so
    // shortcut becomes 1. If the right side adds one operation, it becomes 2.
    if (has_shortcut)
        expression.operations[test].shortcut =
            static_cast<int>(expression.operations.size()) - test;
    return add_operation(expression, op, a, b);
}

// Appends the statement's operations and tells where its value will be.
Operand flatten(Expression& expression, std::span<const int> code, int at) {
    switch (kind_at(code, at)) {
    case StatementKind::number:
        return {Bank::code, at + statement_word::value};
    case StatementKind::global:
        return {Bank::globals, code[at + statement_word::value]};
    case StatementKind::local:
        return {Bank::locals, code[at + statement_word::value]};
    case StatementKind::math:
        return flatten_math(expression, code, at);
    default: // a block
        // The values are dropped, but the operations stay for their effects, and the block itself
        // counts as 0.
        for (const int statement : arguments_of(code, at))
            flatten(expression, code, statement);
        return zero;
    }
}

} // namespace

Expression flatten_statement(std::span<const int> code, int at) {
    Expression expression;
    expression.value = flatten(expression, code, at);
    return expression;
}
