// The arithmetic of scripts. It wraps at 32 bits; comparisons and logic give 1 or 0.
#pragma once

#include "script/expressions.h"

// A script error gives 0.
int eval_math(Operator op, int a, int b);

// An expression of the current instance, and the code that it was made from.
int eval_expression(const Expression& expression, std::span<const int> code);
