/*
 * Draws a menu in layers: box, scrollbar, then the rows in view, each with its text and colour
 * taken from the item and the MenuState. The layout is worked out first, because the box and row
 * positions come from it. Plain lists of texts are drawn separately but share the scrolling
 * convention: page_size is one less than the number of rows in view.
 */
#include "menus/menu_drawing.h"

#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/numbers.h"
#include "engine/ui_colors.h"
#include "engine/video.h"
#include "menus/menu_captions.h"
#include "menus/menu_layout.h"
#include "rules/sounds.h"

namespace {

// In boxstyled's numbering, which has one style fewer than centerbox's.
int style_of(const Menu& menu) {
    return clampvalue(menu.box_style, 0, box_style::count - 2);
}

void draw_scrollbar(const Menu& menu, const MenuState& state, int page) {
    const int count = count_visible_items(menu);
    // With top 0 and page_size 9, rows 0 to 9 are in view, so a last of 9 needs no bar and a last
    // of 10 does.
    const bool scrolls = state.top > 0 || state.last > state.top + state.page_size;
    // The test for a count of 0 also guards the division below.
    if (!scrolls || menu.flags.no_scrollbar || count == 0)
        return;

    const int x = menu.box.x + menu.box.width - 6;
    const int y = menu.box.y + 2;
    const int height = menu.box.height - 4;
    // The height per row comes first, and rounding goes by that.
    const long double per_row = static_cast<long double>(height) / count;
    const auto share = [&](int rows) { return per_row * rows; };
    boxfill(x, y, 4, height, ui_colors[ui::background], page);
    // A box 104 high leaves 100 for the bar. With 20 items, top 5 and page_size 9, a row takes 5
    // pixels: the thumb starts 25 down and is 50 high.
    boxfill(x, round_even(y + share(state.top)), 4, round_even(share(state.page_size + 1)),
            ui_colors[ui::box_border(style_of(menu) + 1)], page);
}

int row_colour(const Menu& menu, const MenuState& state, int slot) {
    const bool disabled = menu.items[slot].disabled;
    // The flash, 0 or 1, is added to the colour's index, so each of the two selected colours needs
    // its alternate right after it.
    if (state.active && slot == state.cursor)
        return ui_colors[(disabled ? ui::selected_unavailable : ui::selected) + state.flash];
    if (disabled)
        return ui_colors[ui::unavailable];
    return menu.text_colour == 0 ? ui_colors[ui::normal]
                                 : wrap_into(menu.text_colour, palette_size);
}

void draw_row(const Menu& menu, const MenuState& state, int slot, int page) {
    const MenuItem& item = menu.items[slot];
    const std::string text = menu_item_text(item, menu);
    const MenuPoint at = menu_item_position(menu, text, slot - state.top);
    // The volume's bar lies behind its text and grows by 3 pixels a step: a volume of 8 gives 24.
    if (item_opens(item, special_screen::volume))
        boxstyled(at.x, at.y, saved_music_volume * 3, menu_row_height, style_of(menu), page);
    textoutlined(text, at.x, at.y, row_colour(menu, state, slot), page);
}

} // namespace

void render_menu(Menu& menu, MenuState& state, int page) {
    layout_menu(menu);
    const MenuBox& box = menu.box;
    if (!menu.flags.no_box)
        boxstyled(box.x, box.y, box.width, box.height, style_of(menu), page, menu.flags.dithered);
    draw_scrollbar(menu, state, page);

    state.flash ^= 1;
    const int last = minvalue(state.top + state.page_size, menu_item_count - 1);
    // The first item that is not visible ends the list, so visible ones further down are not
    // drawn.
    for (int slot = maxvalue(state.top, 0); slot <= last && item_visible(menu.items[slot]); ++slot)
        draw_row(menu, state, slot, page);
}

void draw_text_list(std::span<const std::string> texts, const MenuState& state, int x, int y,
                    int page, bool outlined, bool hide_cursor) {
    // The state is const here, so the flash is kept in the function and shared by all lists.
    static int flash = 0;
    flash ^= 1;

    const int last = minvalue(state.top + state.page_size, state.last);
    // The index test covers a state whose rows run past the texts.
    for (int row = state.top; row <= last && is_index(row, std::ssize(texts)); ++row) {
        const bool highlighted = row == state.cursor && !hide_cursor;
        const int colour = ui_colors[highlighted ? ui::selected + flash : ui::normal];
        const int row_y = y + 8 * (row - state.top);
        if (outlined) {
            textoutlined(texts[row], x, row_y, colour, page);
        } else {
            textcolours(colour, 0);
            textdraw(texts[row], x, row_y, page);
        }
    }
}
