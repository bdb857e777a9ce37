// The whole program: start-up, and the outer loop that runs once for each game chosen.
#pragma once

#include <string>
#include <vector>

// The arguments exclude the program's name. Every way out ends the process.
[[noreturn]] void run_player(const std::vector<std::string>& arguments);

// Sets the few function pointers through which a layer calls one that stands on it.
void connect_layers();
