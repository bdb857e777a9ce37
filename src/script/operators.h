// The arithmetic of scripts. It wraps at 32 bits; comparisons and logic give 1 or 0.
#pragma once

#include "script/statements.h"

// A script error gives 0.
int eval_math(Operator op, int a, int b);

// The value of the statement at word `at` of the current instance's code, whose shape must be
// Shape::immediate.
int eval_immediate(const int* code, int at);
