// The interface colours: 16 general ones, then a fill and a border for each of 16 box styles.
#pragma once

#include <array>

constexpr int ui_color_count = 48;
using UIColorSet = std::array<int, ui_color_count>;

inline UIColorSet ui_colors{};

// Indexes into ui_colors. Those marked "flashes" alternate with the next one: add a 0/1 toggle.
namespace ui {
constexpr int background = 0;
constexpr int normal = 1;      // a choice that can be taken
constexpr int unavailable = 2; // one that cannot
constexpr int selected = 3;    // the choice under the cursor; flashes
constexpr int selected_alternate = 4;
constexpr int selected_unavailable = 5; // flashes
constexpr int highlight = 7;            // the bar behind a choice; flashes
constexpr int highlight_alternate = 8;
constexpr int meter_filling = 9;
constexpr int meter_full = 10;
constexpr int hp_bar = 11;  // flashes when overfull
constexpr int heading = 13; // also prices, information lines and text boxes
constexpr int outline = 14;
constexpr int hint = 15; // descriptions and costs
constexpr int first_box_colour = 16;

constexpr int box_fill(int style) {
    return first_box_colour + 2 * style;
}

constexpr int box_border(int style) {
    return box_fill(style) + 1;
}

// Box style 0 is not drawn as a box; its two colours have other uses.
constexpr int money = box_fill(0);
constexpr int shadow = box_border(0);
constexpr int panel_fill = box_fill(1);
constexpr int panel_border = box_border(1);
} // namespace ui

// Styles of centerbox. Those of boxstyled are numbered one lower.
namespace box_style {
constexpr int panel = 1;   // most boxes
constexpr int inset = 2;   // a box inside a panel
constexpr int warning = 3; // errors and refusals
constexpr int notice = 4;  // information and confirmations
constexpr int plain = 15;  // buttons and save slots
constexpr int count = 16;
} // namespace box_style
