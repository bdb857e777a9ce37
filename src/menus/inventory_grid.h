// The inventory in three columns, as the items and sell screens show it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

constexpr int grid_columns = 3;

// A position is an inventory slot; negative ones are a row of commands above them.
struct InventoryGrid {
    int first = 0; // a multiple of grid_columns
    int cursor = first;
    int top = first;
};

// True when the cursor moved.
bool grid_input(InventoryGrid& grid);

struct GridCell {
    std::string text;
    int colour = 0;
    int background = 0; // 0: none
};

// The panel with the positions in view, and a line of information below it.
void draw_grid(const InventoryGrid& grid, const std::function<GridCell(int position)>& cell_at,
               std::string_view information);
