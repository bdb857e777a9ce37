// Statements that can neither wait nor end the scripts need no frames. They are flattened into
// lists of operations when their script is loaded, and each list is run in one go.
#pragma once

#include "script/statements.h"

#include <span>
#include <vector>

// Statements that one expression may hold.
constexpr int max_expression_size = 200;

// Where an operand lies. A number is read from the code.
enum class Bank { code, globals, locals, results };

struct Operand {
    Bank bank = Bank::results;
    int index = 0; // result 0 is always 0; operation n leaves result n + 1
};

struct Operation {
    Operator op{};
    Operand a, b;
    // Above 0, this only tests whether `a` decides the && or || that many operations further on.
    int shortcut = 0;
};

struct Expression {
    std::vector<Operation> operations;
    Operand value;
};

// The statement at word `at` must be of Shape::immediate.
Expression flatten_statement(std::span<const int> code, int at);
