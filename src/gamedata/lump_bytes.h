// What the loaders and writers of lumps share: places of records, words as bytes, and replacing a
// lump without putting it at risk.
#pragma once

#include "engine/files.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Record numbers are stored in words, so no game has more records of a kind.
constexpr int max_record_count = 32768;

constexpr std::int64_t record_offset(std::int64_t record, int record_bytes) {
    return record * record_bytes;
}

// `count` bytes from an offset; those that the file lacks are 0.
Bytes read_bytes(const std::string& file, std::int64_t offset, int count);

Bytes bytes_of_words(std::span<const int> words);
std::vector<int> words_of_bytes(std::span<const std::uint8_t> bytes);

Bytes with_bsave_header(const Bytes& data);

// In a folder that is played in place this is all or nothing, as the lump is the only copy.
bool replace_lump(const std::string& file, const Bytes& bytes);
