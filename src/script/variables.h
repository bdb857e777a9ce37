// Variables by id: 0..4095 are script_globals, and -1 - i is local i of the current instance.
#pragma once

#include "engine/numbers.h"
#include "gamedata/script_state.h"
#include "script/instances.h"

constexpr int local_variable_id(int local) {
    return -1 - local;
}

constexpr int local_of_variable(int id) {
    return -1 - id;
}

enum class VariableAccess { read, write };

// Script errors. One for a local outside the heap also ends all scripts.
void report_bad_local(int local);
void report_bad_variable(int id, VariableAccess access);

// Null, after a report, when there is no such variable.
inline int* find_variable(int id, VariableAccess access) {
    if (is_index(local_of_variable(id), max_locals))
        return &script_heap[current_instance().heap_base + local_of_variable(id)];
    if (is_index(id, access == VariableAccess::read ? script_global_count : last_low_global + 1))
        return &script_globals[id];
    report_bad_variable(id, access);
    return nullptr;
}

inline int read_script_var(int id) {
    const int* const variable = find_variable(id, VariableAccess::read);
    return variable ? *variable : 0;
}

inline void write_script_var(int id, int value) {
    if (int* const variable = find_variable(id, VariableAccess::write))
        *variable = value;
}

inline void add_to_script_var(int id, int amount) {
    const int sum = read_script_var(id) + amount;
    if (nowscript >= 0) // the read may have ended the scripts
        write_script_var(id, sum);
}
