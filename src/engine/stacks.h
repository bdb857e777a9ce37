// The two stacks: the value stack of the battle's action commands, and the interpreter's IntStack.
#pragma once

#include <vector>

void valuestackcreate();
void valuestackrelease();
void valuestackpush16(int value);
void valuestackpush32(int value);
int valuestackpop16(); // an empty stack logs "underflow" and gives 0
int valuestackpop32();
int valuestacksize();          // in bytes
int valuestackpeek(int index); // the 32-bit value 4 x index bytes from the top; index <= 0

// Its user pushes and pops by itself, after asking intstackreserve for room.
struct IntStack {
    std::vector<int> values; // the room; values[0..used - 1] are on the stack
    int used = 0;
};

void intstackcreate(IntStack& stack);
void intstackfree(IntStack& stack);
void intstackreserve(IntStack& stack, int count);
