/*
 * Computes the values of math statements. eval_immediate walks the code words directly, with
 * eval_operand and eval_immediate_math calling each other for nested operands, while eval_math
 * applies one operator to values already at hand. Variables are read straight from script_heap and
 * script_globals here, but changed through write_script_var and add_to_script_var.
 */
#include "script/operators.h"

#include "engine/numbers.h"
#include "engine/random.h"
#include "script/errors.h"
#include "script/variables.h"

#include <cmath>

namespace {

int random_between(int low, int high) {
    // In double, because the count can reach 2^32. From 3 to 5 the count is 3, and a fraction of
    // 0.5 gives floor(1.5) + 3 = 4.
    const double count = static_cast<double>(high) - low + 1;
    return static_cast<int>(static_cast<std::int64_t>(std::floor(random_fraction() * count)) + low);
}

// Results beyond the int range give its nearest end.
int power(int base, int exponent) {
    return round_even(std::pow(static_cast<double>(base), exponent));
}

int divide(Operator op, int a, int b) {
    if (b == 0) {
        Scripterr("division by zero");
        return 0;
    }
    if (b == -1) // the lowest int would trap
        return op == Operator::mod ? 0 : -a;
    return op == Operator::mod ? a % b : a / b;
}

int eval_immediate_math(const int* code, int at);

inline int eval_operand(const int* code, int at) {
    const auto kind = static_cast<StatementKind>(code[at + statement_word::kind]);
    const int value = code[at + statement_word::value];
    if (kind == StatementKind::number)
        return value;
    if (kind == StatementKind::local)
        return script_heap[current_instance().heap_base + value];
    if (kind == StatementKind::global)
        return script_globals[value];
    // Any other kind is read as math, so a block must not come here.
    return eval_immediate_math(code, at);
}

int eval_immediate_math(const int* code, int at) {
    const auto op = static_cast<Operator>(code[at + statement_word::value]);
    const int* const operands = &code[at + statement_word::arguments];
    const int a = eval_operand(code, operands[0]);
    if (code[at + statement_word::argc] == 1)
        return eval_math(op, a, 0);
    // The second operand is then not evaluated at all, so its assignments do not happen. The
    // result is still 0 or 1: 7 || x gives 1.
    if (first_operand_decides(op, a))
        return a != 0;
    return eval_math(op, a, eval_operand(code, operands[1]));
}

} // namespace

int eval_math(Operator op, int a, int b) {
    // clang-format off
    switch (op) {
    case Operator::random:           return random_between(a, b);
    case Operator::exponent:         return power(a, b);
    case Operator::mod:
    case Operator::divide:           return divide(op, a, b);
    case Operator::multiply:         return a * b;
    case Operator::subtract:         return a - b;
    case Operator::add:              return a + b;
    case Operator::bit_xor:          return a ^ b;
    case Operator::bit_or:           return a | b;
    case Operator::bit_and:          return a & b;
    case Operator::equal:            return a == b;
    case Operator::not_equal:        return a != b;
    case Operator::less:             return a < b;
    case Operator::greater:          return a > b;
    case Operator::less_or_equal:    return a <= b;
    case Operator::greater_or_equal: return a >= b;
    // For setvar, inc and dec, a is the variable's number, not its value. Only setvar returns the
    // value, so that assignments can be nested.
    case Operator::setvar:           write_script_var(a, b); return b;
    case Operator::inc:              add_to_script_var(a, b); return 0;
    case Operator::dec:              add_to_script_var(a, -b); return 0;
    case Operator::logical_not:      return a == 0;
    // Callers must have asked first_operand_decides before: 0 && 5 would come out as 1 here.
    case Operator::logical_and:
    case Operator::logical_or:       return b != 0; // the first operand did not decide
    case Operator::logical_xor:      return (a != 0) != (b != 0);
    }
    // clang-format on
    Scripterr("unsupported math");
    // The operator is cast from a code word, so a number outside the enum ends up here.
    return 0;
}

int eval_immediate(const int* code, int at) {
    return eval_operand(code, at);
}
