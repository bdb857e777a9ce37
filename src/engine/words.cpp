/*
 * Gives access to the bits, bytes and texts inside word arrays, with the index tested before an
 * element is touched. A read outside the array yields false or 0 and a write there is dropped. The
 * text functions go through the byte functions, which rely on holds_byte, while the bit functions
 * test the element and log by themselves.
 */
#include "engine/words.h"

#include "engine/debug_log.h"
#include "engine/numbers.h"
#include "engine/text.h"

#include <algorithm>

namespace {

constexpr int sign_bit = bits_per_word - 1;

// The element that holds a bit; -1 for a negative bit number.
std::int64_t element_of_bit(int word, int bit) {
    // Division rounds towards zero, so bit -3 would otherwise count as part of element `word`. The
    // sum is made in 64 bits and cannot overflow.
    return bit < 0 ? -1 : std::int64_t{word} + bit / bits_per_word;
}

std::string describe_bit(std::span<const int> words, int word, int bit) {
    return concat("ub ", std::ssize(words) - 1, ", w ", word, ", b ", bit);
}

bool holds_byte(std::span<const int> words, int offset) {
    return indexcheck(offset, std::ssize(words) * bytes_per_word, "byte offset");
}

bool is_high_byte(int offset) {
    return offset % bytes_per_word != 0;
}

} // namespace

void setbit(std::span<int> words, int word, int bit, bool value) {
    const std::int64_t element = element_of_bit(word, bit);
    if (!is_index(element, std::ssize(words))) {
        debuglogwrite(concat("setbit overflow: ", describe_bit(words, word, bit), ", v ", value));
        return;
    }
    const int changed = with_bit(words[element], bit % bits_per_word, value);
    // Bit 15 carries the sign: setting it in 0 makes 32768, which has to be kept as -32768. The
    // other bits leave the sign alone.
    words[element] = bit % bits_per_word == sign_bit ? signed_word(changed) : changed;
}

bool readbit(std::span<const int> words, int word, int bit) {
    const std::int64_t element = element_of_bit(word, bit);
    if (is_index(element, std::ssize(words)))
        return has_bit(words[element], bit % bits_per_word);
    debuglogwrite(concat("readbit overflow: ", describe_bit(words, word, bit)));
    return false;
}

int arraygetbyte(std::span<const int> words, int offset) {
    if (!holds_byte(words, offset))
        return 0;
    const int word = words[offset / bytes_per_word];
    // Offset 5 is the high byte of element 2.
    return is_high_byte(offset) ? high_byte(word) : low_byte(word);
}

void arraysetbyte(std::span<int> words, int offset, int value) {
    // Only the low eight bits are stored: 300 is logged and goes in as 44.
    const std::uint8_t byte = low_byte(value);
    if (byte != value) {
        debuglogwrite(
            concat("Warning: ", value, " is not an 8-bit number. Discarding bits: ", value ^ 0xFF));
    }
    if (!holds_byte(words, offset))
        return;
    int& word = words[offset / bytes_per_word];
    // The word's other byte is kept and the sign made anew: low 0x34 with high 0xFF gives -204.
    word = is_high_byte(offset) ? word_of_bytes(low_byte(word), byte)
                                : word_of_bytes(byte, high_byte(word));
}

void arraytostring(std::span<const int> words, int offset, std::string& text) {
    // Characters past the end of the array become 0 bytes.
    for (char& character : text)
        character = static_cast<char>(arraygetbyte(words, offset++));
}

void stringtoarray(std::string_view text, std::span<int> words, int offset) {
    // Unsigned, because a character from 128 up would otherwise reach arraysetbyte as a negative
    // number and be logged as too large.
    for (const unsigned char character : text) {
        // This must come before the word is cleared below, as that access has no check of its own.
        // A text starting at an odd offset keeps the low byte already there.
        if (!holds_byte(words, offset))
            return;
        // A low byte starts its word afresh, so a text of odd length ends in a 0 byte.
        if (!is_high_byte(offset))
            words[offset / bytes_per_word] = 0;
        arraysetbyte(words, offset++, character);
    }
}

void arrayfill(std::span<int> words, int last, int value) {
    // `last` is included, hence the 1, added in 64 bits so that the largest int does not overflow.
    // A `last` below 0 fills nothing.
    std::fill_n(words.begin(), std::min<std::int64_t>(last + 1LL, std::ssize(words)), value);
}
