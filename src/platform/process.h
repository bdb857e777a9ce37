// This process and the programs it starts.
#pragma once

#include <string>
#include <vector>

namespace platform {

std::string program_path();                         // the running program's file
std::string current_folder();                       // absolute
std::string environment_variable(const char* name); // empty when unset

void print_line(const std::string& text);
void print_error_line(const std::string& text);

[[noreturn]] void exit_process(int code);

// Runs a program with these arguments, never through a shell, and waits for it. True when it
// ended with code 0.
bool run_program(const std::string& program, const std::vector<std::string>& arguments);

} // namespace platform
