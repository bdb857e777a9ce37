// Variables by id: 0..4095 are script_globals, and -1 - i is local i of the current instance.
#pragma once

constexpr int local_variable_id(int local) {
    return -1 - local;
}

// A global out of range is a script error and reads as 0; a local that the script does not have
// also ends all scripts. Only globals up to last_low_global can be written.
int read_script_var(int id);
void write_script_var(int id, int value);
