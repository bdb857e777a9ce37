/*
 * Evaluates script operators, either one at a time or as a prepared list of operations. Both entry
 * points go through apply, so an operator gives the same result in each. eval_expression runs the
 * list in order, keeps each result for later operations to read, and jumps over the second operand
 * of a logical operator when the first decides. Assignments take effect at once and are seen by
 * the operations after them.
 */
#include "script/arithmetic.h"

#include "engine/numbers.h"
#include "engine/random.h"
#include "script/errors.h"
#include "script/variables.h"

#include <cmath>

namespace {

int random_between(int low, int high) {
    // Counted in double because high - low can exceed an int. For 1 to 6 the count is 6, and a
    // fraction of 0.5 gives 3 + 1 = 4.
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
    // Both round towards zero: -7 / 2 is -3, and -7 % 3 is -1.
    return op == Operator::mod ? a % b : a / b;
}

// Inlined, so that an operation of an expression costs no call.
[[gnu::always_inline]] inline int apply(Operator op, int a, int b) {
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
    // For the three assignments a is the variable's number, not its value.
    case Operator::setvar:           write_script_var(a, b); return b;
    case Operator::inc:              add_to_script_var(a, b); return 0;
    case Operator::dec:              add_to_script_var(a, -b); return 0;
    case Operator::logical_not:      return a == 0;
    // These look at b alone, so the caller must have tested a beforehand.
    case Operator::logical_and:
    case Operator::logical_or:       return b != 0; // the first operand did not decide
    case Operator::logical_xor:      return (a != 0) != (b != 0);
    }
    // clang-format on
    Scripterr("unsupported math");
    return 0;
}

} // namespace

int eval_math(Operator op, int a, int b) {
    return apply(op, a, b);
}

int eval_expression(const Expression& expression, std::span<const int> code) {
    // A statement takes two operations at most.
    static std::array<int, 2 * max_expression_size + 1> results{};
    // The order must match the values of the operand's bank, which indexes this array. The heap
    // pointer is taken anew on each call because it depends on the current instance.
    const std::array<const int*, 4> banks = {code.data(), script_globals.data(),
                                             script_heap.data() + current_instance().heap_base,
                                             results.data()};
    const auto value_of = [&banks](Operand operand) {
        return banks[static_cast<int>(operand.bank)][operand.index];
    };

    const std::span<const Operation> operations = expression.operations;
    for (std::size_t n = 0; n < operations.size(); ++n) {
        const Operation& operation = operations[n];
        const int a = value_of(operation.a);
        if (operation.shortcut == 0) {
            // Operation n writes result n + 1. Results are not cleared between calls, so an
            // operand may only refer to one that this run has already written.
            results[n + 1] = apply(operation.op, a, value_of(operation.b));
        } else if (first_operand_decides(operation.op, a)) {
            // Lands on the last skipped operation and fills in its result. With n = 2 and a
            // shortcut of 3, result 6 is written and the loop goes on at operation 6. If the first
            // operand does not decide, nothing is stored here and the second operand's operations
            // run.
            n += operation.shortcut;
            results[n + 1] = a != 0;
        }
    }
    return value_of(expression.value);
}
