// A developer's screen for changing the elements of an array, and their bits, by hand.
#pragma once

#include <span>
#include <string_view>

void debug_array_editor(std::span<int> words, std::string_view label, int last_index);
