// The three ways in which text lies in a record. Each starts with its length, at element `at`.
#pragma once

#include <span>
#include <string>
#include <string_view>

// Two characters to a word, low byte first.
std::string readpackedtext(std::span<const int> words, int at, int maximum);
void writepackedtext(std::string_view text, std::span<int> words, int at, int maximum);

// One character to a word, after `skip` unused words.
std::string readwordtext(std::span<const int> words, int at, int maximum, int skip = 0);
void writewordtext(std::string_view text, std::span<int> words, int at, int maximum, int skip = 0);

// Four characters to an int, lowest byte first: the string literals of scripts. The text ends
// with the array at the latest.
std::string textfromints(std::span<const int> ints);

// The word text in one record of a lump; empty for a negative record number.
std::string recordname(int record, const std::string& file, int record_bytes, int at, int maximum,
                       int skip);
