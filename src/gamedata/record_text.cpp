/*
 * Converts between strings and the number arrays of records and scripts. Readers clamp the stored
 * length to what the caller or the array allows, so a damaged length cannot make a text too long.
 * In the word formats, elements outside the span read as 0 and writes to them are dropped.
 */
#include "gamedata/record_text.h"

#include "engine/numbers.h"
#include "engine/records.h"
#include "engine/text.h"
#include "gamedata/lump_bytes.h"

#include <algorithm>
#include <vector>

namespace {

int word_at(std::span<const int> words, int index) {
    return is_index(index, std::ssize(words)) ? words[index] : 0;
}

void set_word(std::span<int> words, int index, int value) {
    if (is_index(index, std::ssize(words)))
        words[index] = value;
}

// The unsigned cast keeps a character above 127 from spreading its sign into the other byte of a
// packed word. Past the end it gives 0, which pads the text.
int code_at(std::string_view text, int index) {
    return index < text_length(text) ? static_cast<unsigned char>(text[index]) : 0;
}

} // namespace

std::string readpackedtext(std::span<const int> words, int at, int maximum) {
    std::string text(clampvalue(word_at(words, at), 0, maximum), '\0');
    // Character 3 comes from word at + 2, shifted down by 8: the high byte.
    for (int i = 0; i < text_length(text); ++i)
        text[i] = static_cast<char>(word_at(words, at + 1 + i / 2) >> 8 * (i % 2));
    return text;
}

void writepackedtext(std::string_view text, std::span<int> words, int at, int maximum) {
    set_word(words, at, text_length(text));
    // Runs on to maximum with zeros to clear an older, longer text. "abc" gives the length 3, then
    // 'a' with 'b' in the high byte, then 'c' alone.
    for (int i = 0; i < maxvalue(text_length(text), maximum); i += 2)
        set_word(words, at + 1 + i / 2, signed_word(code_at(text, i) | code_at(text, i + 1) << 8));
}

std::string readwordtext(std::span<const int> words, int at, int maximum, int skip) {
    const int length = clampvalue(word_at(words, at), 0, maximum);
    std::string text;
    for (int i = 1; i <= length; ++i) {
        const int code = word_at(words, at + skip + i);
        // Words that are not a byte are left out, so the text can be shorter than its stored
        // length.
        if (in_range(code, 0, 255))
            text += static_cast<char>(code);
    }
    return text;
}

void writewordtext(std::string_view text, std::span<int> words, int at, int maximum, int skip) {
    set_word(words, at, text_length(text));
    for (int i = 0; i < maximum; ++i)
        set_word(words, at + skip + 1 + i, code_at(text, i));
}

std::string textfromints(std::span<const int> ints) {
    if (ints.empty())
        return {};
    // Three ints hold the length and at most 8 characters.
    std::string text(std::clamp<std::int64_t>(ints[0], 0, 4 * (std::ssize(ints) - 1)), '\0');
    for (int i = 0; i < text_length(text); ++i)
        text[i] = static_cast<char>(ints[1 + i / 4] >> 8 * (i % 4));
    return text;
}

std::string recordname(int record, const std::string& file, int record_bytes, int at, int maximum,
                       int skip) {
    if (record < 0)
        return {};
    std::vector<int> words(record_bytes / 2);
    wordsload(file, record_offset(record, record_bytes), words);
    return readwordtext(words, at, maximum, skip);
}
