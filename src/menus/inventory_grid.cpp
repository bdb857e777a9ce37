#include "menus/inventory_grid.h"

#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/numbers.h"
#include "gamedata/inventory_slots.h"
#include "menus/screen_loop.h"

namespace {

constexpr int positions_in_view = 21 * grid_columns;

int column_of(int position) {
    return wrap_into(position, grid_columns);
}

} // namespace

bool grid_input(InventoryGrid& grid) {
    const int before = grid.cursor;
    const int next = grid.cursor + grid_columns * vertical_press();
    if (in_range(next, grid.first, inventory_size - 1))
        grid.cursor = next;

    const int row_start = grid.cursor - column_of(grid.cursor);
    grid.cursor = row_start + column_of(grid.cursor + horizontal_press());
    grid.top = clampvalue(grid.top, row_start + grid_columns - positions_in_view, row_start);
    return grid.cursor != before;
}

void draw_grid(const InventoryGrid& grid, const std::function<GridCell(int position)>& cell_at,
               std::string_view information) {
    centerbox(160, 92, 304, 176, box_style::panel, draw_page);
    for (int place = 0; place < positions_in_view; ++place) {
        const GridCell cell = cell_at(grid.top + place);
        textcolours(cell.colour, cell.background);
        textdraw(cell.text, 20 + 96 * column_of(place), 12 + 8 * (place / grid_columns), draw_page);
    }
    centerboxdithered(160, 180, 312, 20, box_style::notice, draw_page);
    textaround(information, 160, 175, ui_colors[ui::heading], draw_page);
}
