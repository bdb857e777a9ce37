/*
 * Moves a cursor over a grid of inventory positions and draws the part in view. Positions count
 * along the rows, and the view scrolls by whole rows. The caller owns the grid's state and
 * supplies the text and colours of each cell through a callback.
 */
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

int row_start(int position) {
    return position - column_of(position);
}

void move_cursor(InventoryGrid& grid, int position) {
    const int row = row_start(position);
    grid.cursor = position;
    // The limits keep the cursor's row in view: with 21 rows shown, a cursor in row 25 moves a
    // higher view down to begin at row 5.
    grid.top = clampvalue(grid.top, row + grid_columns - positions_in_view, row);
}

} // namespace

bool grid_input(InventoryGrid& grid) {
    bool moved = false;
    for (const int step : vertical_steps()) {
        const int position = grid.cursor + grid_columns * step;
        // A vertical step that would leave the grid is ignored and does not count as a move.
        if (in_range(position, grid.first, inventory_size - 1)) {
            move_cursor(grid, position);
            moved = true;
        }
    }
    for (const int step : horizontal_steps()) {
        // Only the column wraps, so right from the last column returns to the first one in the
        // same row.
        move_cursor(grid, row_start(grid.cursor) + column_of(grid.cursor + step));
        moved = true;
    }
    return moved;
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
