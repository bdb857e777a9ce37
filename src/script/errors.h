// Reporting a script's mistakes to its author.
#pragma once

#include <string_view>

// Logs the message and shows it until a key is pressed. The script goes on.
void Scripterr(std::string_view message);

// For code that cannot be run any further: Scripterr, then every script ends.
void abort_scripts(std::string_view message);
