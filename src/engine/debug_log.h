// The debug log, "g_debug.txt" in the current folder, where every recoverable problem is reported.
#pragma once

#include <cstdint>
#include <string_view>

void debuglogwrite(std::string_view message);

// For bad game data that would be met again on every frame: a message already written is skipped.
void debuglogonce(std::string_view message);
// Lets debuglogonce write everything again; called when another game is opened.
void debuglogforget();

// True when low <= value <= high; otherwise logs "<context>: invalid <what> <value>".
bool rangecheck(int value, int low, int high, std::string_view context, std::string_view what);

// The check for a number from a game, a script or a save that is about to become an index: true
// when it names one of `count` elements; otherwise logs "invalid <what> <index>", once.
bool indexcheck(int index, std::int64_t count, std::string_view what);
