// Word arrays: game data in memory, one signed 16-bit value to an int. They also serve as bitsets,
// 16 bits to an element, and as byte strings, two bytes to an element with the low byte first.
// Nothing here reaches outside the array.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

constexpr int bits_per_word = 16;
constexpr int bytes_per_word = 2;

constexpr std::uint8_t low_byte(int word) {
    return static_cast<std::uint8_t>(word);
}

constexpr std::uint8_t high_byte(int word) {
    return static_cast<std::uint8_t>(word >> 8);
}

// The signed word made of two bytes.
constexpr int word_of_bytes(std::uint8_t low, std::uint8_t high) {
    return static_cast<std::int16_t>(low | high << 8);
}

// A 32-bit value kept in two words: `high` holds its upper 16 bits.
constexpr int long_of_words(int low, int high) {
    return static_cast<int>(static_cast<std::uint32_t>(high) << bits_per_word |
                            static_cast<std::uint16_t>(low));
}

constexpr int high_word(int value) {
    return value >> bits_per_word;
}

// Bit `bit` of the set that starts at element `word`.
void setbit(std::span<int> words, int word, int bit, bool value);
bool readbit(std::span<const int> words, int word, int bit);

int arraygetbyte(std::span<const int> words, int offset);
void arraysetbyte(std::span<int> words, int offset, int value);

// Fills the text, keeping its length, from the byte offset on.
void arraytostring(std::span<const int> words, int offset, std::string& text);
void stringtoarray(std::string_view text, std::span<int> words, int offset);

// Elements 0..last.
void arrayfill(std::span<int> words, int last, int value);

// Room for the largest record. It holds nothing from one procedure to the next.
inline std::array<int, 16385> scratch_buffer{};
