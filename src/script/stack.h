// The stepper's stack, shared by all instances. Each statement between an instance's root and its
// current one lies there as the values it holds, followed by its saved frame.
#pragma once

#include "engine/stacks.h"
#include "script/instances.h"

inline IntStack script_stack;

// A saved frame is the fields of StatementFrame, in their order.
constexpr int frame_words = 5;

// Pushing does not check for room.
inline void reserve_stack(int words) {
    if (script_stack.used + words >= std::ssize(script_stack.values))
        intstackreserve(script_stack, words);
}

inline void push_value(int value) {
    script_stack.values[script_stack.used++] = value;
}

inline int pop_value() {
    return script_stack.values[--script_stack.used];
}

inline void drop_values(int count) {
    script_stack.used -= count;
}

// 1 is the topmost.
inline int& value_from_top(int position) {
    return script_stack.values[script_stack.used - position];
}

inline void push_frame(const StatementFrame& frame) {
    int* const words = &script_stack.values[script_stack.used];
    words[0] = frame.ptr;
    words[1] = static_cast<int>(frame.kind);
    words[2] = frame.value;
    words[3] = frame.argc;
    words[4] = frame.argn;
    script_stack.used += frame_words;
}

// The frame that ends at `top`, which then stands below it.
inline StatementFrame pop_saved_frame(int& top) {
    top -= frame_words;
    const int* const words = &script_stack.values[top];
    return {words[0], static_cast<StatementKind>(words[1]), words[2], words[3], words[4]};
}

inline bool is_flow(const StatementFrame& statement, Flow flow) {
    return statement.kind == StatementKind::flow && statement.value == static_cast<int>(flow);
}

// A statement holds the value of each argument evaluated so far. A switch holds only its own value
// and a SwitchMatch while an argument runs, and that argument's value afterwards.
enum class SwitchMatch { searching, matched, continuing };

constexpr int switch_values_running = 2;
constexpr int switch_values_afterwards = 3;

// Where those stand afterwards, counted from the top of the stack.
namespace switch_held {
constexpr int argument_value = 1;
constexpr int match = 2;
constexpr int own_value = 3;
} // namespace switch_held

inline int values_under_frame(const StatementFrame& saved) {
    return is_flow(saved, Flow::switch_cases) && saved.argn > 0 ? switch_values_running
                                                                : saved.argn;
}

inline int values_between_arguments(const StatementFrame& current) {
    return is_flow(current, Flow::switch_cases) && current.argn > 1 ? switch_values_afterwards
                                                                    : current.argn;
}
