/*
 * Lets a developer page through the tags and change them on screen. Each call handles the keys
 * first, then scrolls the list to the cursor and draws it, so a change shows at once. The cursor
 * and the top row persist between calls until reset_tag_debugger.
 */
#include "world/tag_debugger.h"

#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/keys.h"
#include "engine/numbers.h"
#include "engine/pages.h"
#include "engine/ui_colors.h"
#include "gamedata/names.h"
#include "rules/tags.h"

namespace {

constexpr int rows = 5;
constexpr int last_listed_tag = 1999;

int tag_debug_cursor = 0;
int tag_debug_top = 0;

// Plus and minus move the cursor; with Ctrl they set and clear the tag under it.
void apply_key(int step) {
    if (key_down(key::ctrl))
        set_tag(tag_debug_cursor, step > 0);
    else
        tag_debug_cursor = clampvalue(tag_debug_cursor + step, 0, last_listed_tag);
}

void draw_row(int tag, int y) {
    const std::string name = tag < first_free_tag ? "Reserved Tag" : tagname(tag);
    const int colour = tag_is_set(tag) ? ui::highlight : ui::unavailable;
    textoutlined(concat(numbertext(tag), "  ", name), 8, y, ui_colors[colour], draw_page);
}

} // namespace

void tag_debugger() {
    if (key_pressed(key::keypad_minus) || key_pressed(key::minus))
        apply_key(-1);
    if (key_pressed(key::keypad_plus) || key_pressed(key::equals))
        apply_key(+1);
    // Scrolls only as far as needed to keep the cursor in view. With the top at 0, a cursor at 7
    // moves the top to 3, while a cursor at 2 leaves it alone.
    tag_debug_top = clampvalue(tag_debug_top, tag_debug_cursor - (rows - 1), tag_debug_cursor);

    boxdither(0, 0, 208, 10 * rows, ui_colors[ui::outline], draw_page);
    for (int row = 0; row < rows; ++row)
        draw_row(tag_debug_top + row, 10 * row);
    textoutlined("->", 0, 10 * (tag_debug_cursor - tag_debug_top), ui_colors[ui::heading],
                 draw_page);
}

void reset_tag_debugger() {
    tag_debugger_shown = false;
    tag_debug_cursor = tag_debug_top = 0;
}
