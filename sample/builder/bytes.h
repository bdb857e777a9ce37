// Laying out bytes. Numbers are little-endian; a word is 16 bits.
#pragma once

#include "engine/files.h"

#include <initializer_list>
#include <span>
#include <string_view>

namespace builder {

void append(Bytes& bytes, const Bytes& more);
void append_word(Bytes& bytes, int value);
void append_long(Bytes& bytes, int value);
void append_words(Bytes& bytes, std::span<const int> values);
void append_words(Bytes& bytes, std::initializer_list<int> values);
void append_text(Bytes& bytes, std::string_view text);

// The text cut, or padded with 0 bytes, to `room` bytes.
void append_padded(Bytes& bytes, std::string_view text, int room);
// The same after a length word.
void append_counted(Bytes& bytes, std::string_view text, int room);

// The data behind the seven bytes that many lumps begin with.
Bytes with_bsave_header(const Bytes& data);

// Texts inside word records: a length word, then one character a word or two.
void put_word_text(std::span<int> record, int at, std::string_view text, int room, int skip = 0);
void put_packed_text(std::span<int> record, int at, std::string_view text, int room);

// Sets bits of the bitset that starts at a word.
void put_bits(std::span<int> record, int at, std::initializer_list<int> bits);

// One word of bits, from bit numbers or the enums that name them.
template <typename... Bits>
constexpr int bits_of(Bits... bits) {
    return (0 | ... | (1 << static_cast<int>(bits)));
}

} // namespace builder
