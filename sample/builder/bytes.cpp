/*
 * Appends numbers and texts to a growing byte vector, and sets texts and bits inside records whose
 * 16-bit words are held as ints. The append functions for numbers come down to append_word, which
 * fixes the byte order. The put functions write in place, so the caller's record must have the
 * room.
 */
#include "builder/bytes.h"

#include "engine/text.h"

namespace builder {

void append(Bytes& bytes, const Bytes& more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

void append_word(Bytes& bytes, int value) {
    bytes.push_back(static_cast<std::uint8_t>(value));
    bytes.push_back(static_cast<std::uint8_t>(value >> 8));
}

void append_long(Bytes& bytes, int value) {
    append_words(bytes, {value, value >> 16});
}

void append_words(Bytes& bytes, std::span<const int> values) {
    for (const int value : values)
        append_word(bytes, value);
}

void append_words(Bytes& bytes, std::initializer_list<int> values) {
    append_words(bytes, std::span(values.begin(), values.size()));
}

void append_text(Bytes& bytes, std::string_view text) {
    for (const char character : text)
        bytes.push_back(static_cast<std::uint8_t>(character));
}

void append_padded(Bytes& bytes, std::string_view text, int room) {
    // Measured from the bytes already there, so the resize cuts or pads only the new text.
    const std::size_t end = bytes.size() + room;
    append_text(bytes, text);
    bytes.resize(end);
}

void append_counted(Bytes& bytes, std::string_view text, int room) {
    // Counts the text as cut: six characters in a room of 4 are stored with length 4.
    append_word(bytes, text_length(text.substr(0, room)));
    append_padded(bytes, text, room);
}

Bytes with_bsave_header(const Bytes& data) {
    Bytes bytes{0xFD};
    append_words(bytes, {0x9999, 0, static_cast<int>(data.size())});
    append(bytes, data);
    return bytes;
}

void put_word_text(std::span<int> record, int at, std::string_view text, int room, int skip) {
    text = text.substr(0, room);
    record[at] = text_length(text);
    // Goes through the whole room, so that nothing of a longer earlier text is left behind.
    for (int i = 0; i < room; ++i)
        record[at + skip + 1 + i] = i < text_length(text) ? static_cast<std::uint8_t>(text[i]) : 0;
}

void put_packed_text(std::span<int> record, int at, std::string_view text, int room) {
    Bytes bytes;
    append_counted(bytes, text, room);
    // The length word comes first, then two characters a word, the first in the low byte: "AB"
    // becomes 65 + 66 * 256 = 16961.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2)
        record[at++] = static_cast<std::int16_t>(bytes[i] | bytes[i + 1] << 8);
}

void put_bits(std::span<int> record, int at, std::initializer_list<int> bits) {
    for (const int bit : bits) {
        // Bit 18 is bit 2 of the second word. The cast keeps the word in signed 16-bit range, so
        // bit 15 alone reads as -32768.
        int& word = record[at + bit / 16];
        word = static_cast<std::int16_t>(word | 1 << bit % 16);
    }
}

} // namespace builder
