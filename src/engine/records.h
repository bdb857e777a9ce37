// Moving words between arrays and files. Words are 16-bit little-endian; bytes past the end of a
// file read as 0.
#pragma once

#include "engine/files.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Fills the whole array from a byte offset. False, with the array untouched, when the file does
// not open. Nothing is logged for a missing file.
bool wordsload(const std::string& file, std::int64_t offset, std::span<int> words);
// Writes the whole array at a byte offset, creating or growing the file.
bool wordsstore(const std::string& file, std::int64_t offset, std::span<const int> words);

// The same on an open file, at its position.
void wordsread(File& file, std::span<int> words);
bool wordswrite(File& file, std::span<const int> words);

// Stands for a record number or a field position: wherever the file is now.
constexpr int current_position = -1;

// Record `index` of a file of `count`-word records. A record that is not wholly inside the file
// is not read. A missing file is logged and clears the words.
bool loadrecord(std::span<int> words, File& file, int count, int index);
bool loadrecordfile(std::span<int> words, const std::string& file, int count, int index);
void saverecord(std::span<const int> words, File& file, int count, int index);
void saverecordfile(std::span<const int> words, const std::string& file, int count, int index);

// Where recordload and recordstore transfer to and from: an array, or rows of a page.
struct RecordTarget {
    std::span<int> words;
    int size = 0;  // of a record, in bytes
    int page = -1; // -1: the array
};
inline RecordTarget record_target;

void recordbufferset(std::span<int> words, int size, int page);
void recordload(const std::string& file, int record, int row);
void recordstore(const std::string& file, int record, int row);

// Reads a record of `size` bytes into a page from the start of a row, as far as the page reaches.
void recordloadtopage(const std::string& file, int record, int size, int page, int row);

// A BSAVE file is a BsaveHeader of 7 bytes (0xFD, segment, offset, length) and then words.
constexpr int bsave_header_bytes = 7;
constexpr std::uint8_t bsave_marker = 0xFD;
constexpr int bsave_segment = 0x9999;

// A missing file or a wrong first byte shows the error box with the message.
void bsaveread(const std::string& file, std::span<int> words, std::string_view message);
void bsavewrite(const std::string& file, std::span<const int> words, int byte_count);

// Single fields. These positions count from 1.
int fileread16(File& file, std::int64_t position = current_position);
int fileread8(File& file, std::int64_t position = current_position);
void filewrite16(File& file, std::int64_t position, int value);
void filewrite16raw(File& file, std::int64_t position, std::span<const std::uint8_t, 2> bytes);
void filewrite8(File& file, std::int64_t position, int value);

// A little-endian number of up to four bytes at a byte offset; bytes past the end are 0.
std::uint32_t little_endian_at(std::span<const std::uint8_t> bytes, std::int64_t offset, int size);

// A length word, then always `width` characters of a word or a byte each.
std::string filereadtext16(File& file, int width);
std::string filereadtext8(File& file, int width);
void filewritetext16(File& file, int width, std::string_view text);
void filewritetext8(File& file, int width, std::string_view text);
