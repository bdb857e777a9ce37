/*
 * Moves numbers and text between variables and a record's words, in the direction chosen when the
 * cursor was made. Each method advances by the same number of words either way, so the fields
 * after it stay aligned.
 */
#include "gamedata/word_cursor.h"

#include "engine/numbers.h"
#include "engine/text.h"
#include "gamedata/record_text.h"

void WordCursor::run(std::span<int> variables) {
    for (int& variable : variables)
        values(variable);
}

void WordCursor::relative(int& variable, int origin) {
    int stored = variable - origin;
    // When writing, this leaves stored as it was, and the variable gets its own value back below.
    values(stored);
    variable = stored + origin;
}

void WordCursor::word_text(std::string& text, int width) {
    if (reading()) {
        // A damaged length word could otherwise lead the loop past the field.
        text.resize(clampvalue(words_[position_], 0, width));
        for (int i = 0; i < text_length(text); ++i)
            text[i] = static_cast<char>(words_[position_ + 1 + i]);
    } else {
        writewordtext(text.substr(0, width), words_, position_, width);
    }
    position_ += 1 + width;
}

void WordCursor::packed_text(std::string& text, int width) {
    if (reading())
        text = readpackedtext(words_, position_, width);
    else
        writepackedtext(text.substr(0, width), words_, position_, width);
    // Two characters share a word, rounded up: a width of 5 takes 1 + 3 words.
    position_ += 1 + (width + 1) / 2;
}

void WordCursor::padded_text(std::string& text, int width) {
    if (reading())
        text.clear();
    for (int i = 0; i < width; ++i) {
        int code = i < text_length(text) ? static_cast<unsigned char>(text[i]) : 0;
        values(code);
        // A zero is left out but does not end the text, so characters behind it still count.
        if (reading() && in_range(code, 1, 255))
            text += static_cast<char>(code);
    }
}
