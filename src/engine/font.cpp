/*
 * Draws text into a page with the selected font and the current pair of colours, both kept here
 * between calls. The outlined variants work out a position and end in textoutlined, which calls
 * textdraw five times.
 */
#include "engine/font.h"

#include "engine/numbers.h"
#include "engine/pages.h"
#include "engine/ui_colors.h"
#include "engine/words.h"

namespace {

// Only the address is kept, so a font given to fontselect must outlive its use, and later changes
// to it show in the next text.
const Font* font_data = &builtin_font;
int text_fg = 0;
// 0 or less means see-through, so colour 0 can't be a background.
int text_bg = 0;

// Some part of the character must lie on the page.
void draw_character(unsigned char code, int x, int y, Page& pixels) {
    // Cuts the glyph to the page: with y at -3 the first three rows are skipped.
    const int first_row = maxvalue(0, -y);
    const int end_row = minvalue(character_height, page_height - y);
    const int end_column = minvalue(character_width, page_width - x);
    const bool opaque = text_bg > 0;
    for (int column = maxvalue(0, -x); column < end_column; ++column) {
        const int bits = glyphcolumn(*font_data, code, column);
        if (bits == 0 && !opaque)
            continue;
        for (int row = first_row; row < end_row; ++row) {
            std::uint8_t& pixel = pixels[(y + row) * page_width + x + column];
            if (has_bit(bits, row))
                pixel = low_byte(text_fg);
            else if (opaque)
                pixel = low_byte(text_bg);
        }
    }
}

} // namespace

void fontbuiltincopy(Font& font) {
    font = builtin_font;
}

void fontselect(const Font& font) {
    font_data = &font;
}

void textcolours(int foreground, int background) {
    text_fg = foreground;
    text_bg = background;
}

void textdraw(std::string_view text, int x, int y, int page) {
    work_page = page;
    if (y <= -character_height || y >= page_height)
        return;
    for (const char character : text) {
        if (x >= page_width)
            return;
        // Characters left of the page are skipped but still move x on.
        if (x > -character_width)
            draw_character(character, x, y, page_buffers[page]);
        x += character_width;
    }
}

void textoutlined(std::string_view text, int x, int y, int colour, int page) {
    textcolours(ui_colors[ui::outline], 0);
    textdraw(text, x, y + 1, page);
    textdraw(text, x + 1, y, page);
    textdraw(text, x + 2, y + 1, page);
    textdraw(text, x + 1, y + 2, page);
    textcolours(colour, 0);
    // Comes last, over the four outline copies around it. The colours set here stay in force for a
    // later textdraw.
    textdraw(text, x + 1, y + 1, page);
}

int textcentrex(std::string_view text, int x) {
    const int half_width = text_width(text) / 2;
    // The left limit is applied first and the right one wins. On a page 320 wide, a text 80 wide
    // starts at 120 for x 160, at 0 for x 10 and at 239 for x 310.
    return minvalue(maxvalue(x, half_width) - half_width, page_width - 1 - text_width(text));
}

void textcentred(std::string_view text, int x, int y, int colour, int page) {
    textoutlined(text, textcentrex(text, x), y, colour, page);
}

void textaround(std::string_view text, int x, int y, int colour, int page) {
    textoutlined(text, x - text_width(text) / 2, y, colour, page);
}

void textendingat(std::string_view text, int x, int y, int colour, int page) {
    textoutlined(text, x - text_width(text), y, colour, page);
}
