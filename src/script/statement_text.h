// Where the running scripts stand, in words, for the debugger.
#pragma once

#include <string>

constexpr int all_instances = -1;

// The nest of statements from the root inwards, each with the values it has so far, as in
// "do 1/2: for(var0,1,10,1): do 0/1: cmd20(5) 1/1".
std::string script_statement_text(int instance);

std::string local_var_name(int local, int argument_count);
std::string variable_name(int id, int argument_count);
