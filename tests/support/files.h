// Files for tests, written and read without the engine. Paths are relative to the scratch folder.
#pragma once

#include "engine/files.h" // Bytes

#include <string>
#include <string_view>
#include <vector>

// The test's own folder, absolute and ending in a separator.
std::string scratch_folder();

// Writing creates the folders on the way. A missing file reads as empty.
void write_bytes(const std::string& path, const Bytes& bytes);
void write_text(const std::string& path, std::string_view text);
void write_words(const std::string& path, const std::vector<int>& words);
Bytes read_bytes(const std::string& path);
std::string read_text(const std::string& path);
std::vector<int> read_words(const std::string& path); // signed

Bytes text_bytes(std::string_view text);
Bytes word_bytes(const std::vector<int>& words); // 16 bits each, low byte first
Bytes joined(const std::vector<Bytes>& pieces);

// The lines of the debug log, without their line ends.
std::vector<std::string> log_lines();
void clear_log();
