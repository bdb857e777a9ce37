// The 8 x 8 font and drawing text with it. Text is clipped to the page, not to clip_rect.
#pragma once

#include "engine/numbers.h"
#include "engine/text.h"
#include "engine/words.h"

#include <array>
#include <string_view>

// Four words a character. Each byte is one column, low byte first, with bit 0 the top row.
using Font = std::array<int, 1024>;

extern const Font builtin_font;
void fontbuiltincopy(Font& font);

// The font is used in place, so it must outlive its use; later changes to it show.
void fontselect(const Font& font);

constexpr int character_width = 8;
constexpr int character_height = 8;

constexpr int glyphcolumn(const Font& font, unsigned char character, int x) {
    const int word = font[(character * character_width + x) / bytes_per_word];
    return x % bytes_per_word == 0 ? low_byte(word) : high_byte(word);
}

constexpr bool glyphpixel(const Font& font, unsigned char character, int x, int y) {
    return has_bit(glyphcolumn(font, character, x), y);
}

constexpr int text_width(std::string_view text) {
    return character_width * text_length(text);
}

// Characters that the interface draws as symbols.
namespace glyph {
constexpr int times = 1;          // between an item's name and its count
constexpr int battle_marker = 24; // also the team screen's cursor
constexpr int picker_marker = 25;
constexpr int stun = 159;
constexpr int poison = 161;
constexpr int mute = 163;
} // namespace glyph

// A background of 0 is transparent.
void textcolours(int foreground, int background);
void textdraw(std::string_view text, int x, int y, int page);
void textoutlined(std::string_view text, int x, int y, int colour, int page);

// The left edge that centres the text on x, pushed inside the screen where it would stick out.
int textcentrex(std::string_view text, int x);

// textoutlined starting at textcentrex(text, x).
void textcentred(std::string_view text, int x, int y, int colour, int page);
// textoutlined starting at x - text_width / 2, wherever that is.
void textaround(std::string_view text, int x, int y, int colour, int page);
// textoutlined starting at x - text_width.
void textendingat(std::string_view text, int x, int y, int colour, int page);
