/*
 * Works out a menu's box from its captions, row limit and anchors, where a row's text starts, and
 * which rows its state may have in view. layout_menu fills menu.box and menu_item_position reads
 * it, so the layout has to run first. Both the box height and the page size in the state come from
 * row_limit, which keeps scrolling in step with the rows the box has room for.
 */
#include "menus/menu_layout.h"

#include "engine/font.h"
#include "engine/numbers.h"
#include "engine/pages.h"
#include "menus/menu_captions.h"

#include <algorithm>

namespace {

int padding(const Menu& menu) {
    return menu.layout.border + 8;
}

int anchor_offset(int anchor, int size) {
    return anchor == menu_side::centre ? size / 2 : anchor == menu_side::right ? size : 0;
}

// A limit outside 1 to menu_item_count, 0 included, stands for the full item count.
int row_limit(const Menu& menu) {
    return in_range(menu.max_rows, 1, menu_item_count) ? menu.max_rows : menu_item_count;
}

// Hidden items count too, so that the box keeps its width when they appear.
int widest_caption(const Menu& menu) {
    int width = 0;
    for (const MenuItem& item : menu.items)
        if (item.exists)
            width = maxvalue(width, text_width(menu_item_text(item, menu)));
    return width;
}

} // namespace

int count_visible_items(const Menu& menu) {
    return static_cast<int>(std::count_if(menu.items.begin(), menu.items.end(), item_visible));
}

int menu_page_size(const Menu& menu) {
    return row_limit(menu) - 1;
}

void fit_menu_state(MenuState& state, const Menu& menu) {
    // With nothing visible this is -1, which also sends the cursor to -1 and top to 0.
    state.last = count_visible_items(menu) - 1;
    state.page_size = menu_page_size(menu);
    state.cursor = state.last < 0 ? -1 : clampvalue(state.cursor, 0, state.last);
    // Scrolling stops where the last item fills the bottom row: with 20 visible items and a limit
    // of 10, last is 19 and page_size 9, so top goes no further than 10.
    state.top = clampvalue(state.top, 0, maxvalue(state.last - state.page_size, 0));
}

void layout_menu(Menu& menu) {
    const MenuLayout& layout = menu.layout;
    const int columns = maxvalue(widest_caption(menu), character_width * layout.min_characters);
    const int rows = minvalue(count_visible_items(menu), row_limit(menu));

    MenuBox& box = menu.box;
    box.width = minvalue(columns + 2 * padding(menu), page_width);
    box.height = minvalue(rows * menu_row_height + 2 * padding(menu), page_height);
    // The anchor offsets need the final size, after the cap to the page.
    box.x = page_width / 2 + layout.x_offset - anchor_offset(layout.anchor_x, box.width);
    box.y = page_height / 2 + layout.y_offset - anchor_offset(layout.anchor_y, box.height);
}

MenuPoint menu_item_position(const Menu& menu, std::string_view caption, int row) {
    const MenuBox& box = menu.box;
    const int y = box.y + padding(menu) + row * menu_row_height;
    switch (menu.layout.alignment) {
    case menu_side::left:
        return {box.x + padding(menu), y};
    case menu_side::centre:
        return {round_even(box.x + (box.width - text_width(caption)) / 2.0), y};
    case menu_side::right:
        return {box.x + box.width - padding(menu) - text_width(caption), y};
    default:
        return {0, y};
    }
}
