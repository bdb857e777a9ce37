// The team screen: exchanging heroes within the active party, and with the reserve.
#include "engine/controls.h"
#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/numbers.h"
#include "gamedata/global_texts.h"
#include "menus/hero_pieces.h"
#include "menus/screen_loop.h"
#include "menus/screens.h"
#include "rules/party.h"
#include "rules/sounds.h"

#include <vector>

namespace {

// One below the first entry's index, so the active row is simply another stop in the reserve
// cursor's range: with three entries it runs over -1, 0, 1 and 2.
constexpr int in_active_row = -1; // as the reserve cursor
constexpr int entries_in_view = 8;
constexpr int remove_entry_width = 7 * character_width; // whatever its text

// The reserve cursor and top count entries of the list, while picked and the list's contents are
// party slots. The list is out of date after a swap until rebuild_reserve has run.
struct TeamScreen {
    TeamMode mode{};
    int active_cursor = 0;
    int reserve_cursor = in_active_row;
    int top = 0;
    int picked = no_slot;

    // The party slots listed: the free heroes', and last an empty one that removes a hero.
    std::vector<int> reserve;
    std::string remove = globaltext(text_id::remove_hero);
};

bool is_active(int slot) {
    return is_index(slot, active_party_size);
}

int entry_count(const TeamScreen& screen) {
    return static_cast<int>(screen.reserve.size());
}

int slot_under_cursor(const TeamScreen& screen) {
    return screen.reserve_cursor == in_active_row ? screen.active_cursor
                                                  : screen.reserve[screen.reserve_cursor];
}

void rebuild_reserve(TeamScreen& screen) {
    screen.reserve.clear();
    for (int slot = active_party_size; slot < party_size; ++slot)
        if (slot_occupied(slot) && !hero_locked(slot))
            screen.reserve.push_back(slot);
    if (const int empty = find_hero_slot(empty_slot, active_party_size); empty != no_slot)
        screen.reserve.push_back(empty);

    // A swap can shorten the list. An empty one gives -1 here, which is in_active_row, so the
    // cursor never points at an entry that is gone.
    screen.reserve_cursor = minvalue(screen.reserve_cursor, entry_count(screen) - 1);
    // Keeps the last page full: ten entries allow a top of at most 2, five only 0.
    screen.top = minvalue(screen.top, maxvalue(entry_count(screen) - entries_in_view, 0));
}

// A locked hero stays in the active party, and so does the last one.
bool exchange_refused(int a, int b) {
    if (is_active(a) == is_active(b))
        return false;
    const int active = minvalue(a, b);
    const int reserve = maxvalue(a, b);
    // An empty reserve slot takes a hero out without sending one in, so a second active hero has
    // to remain; an occupied one never lowers the count.
    return hero_locked(active) || (!slot_occupied(reserve) && active_hero_count() < 2);
}

// The first call marks a slot and the second exchanges it with the new one. A refused exchange
// leaves the mark, so another slot can be tried, and choosing the marked slot again passes the
// test and puts it down.
void pick(TeamScreen& screen, int slot) {
    play_accept_sound();
    if (screen.picked == no_slot) {
        screen.picked = slot;
    } else if (!exchange_refused(screen.picked, slot)) {
        swap_party_slots(screen.picked, slot);
        screen.picked = no_slot;
        rebuild_reserve(screen);
    }
}

void move_reserve_cursor(TeamScreen& screen) {
    int& cursor = screen.reserve_cursor;
    for (const int step : vertical_steps()) {
        cursor = wrapstep(cursor, in_active_row, entry_count(screen) - 1, step);
        // Scrolls no further than needed: with the cursor at 9 and top at 0, top becomes 2, which
        // shows entries 2 to 9. In the active row the list stays where it was.
        if (cursor != in_active_row)
            screen.top = clampvalue(screen.top, cursor - entries_in_view + 1, cursor);
        play_cursor_sound();
    }
}

void move_active_cursor(TeamScreen& screen) {
    for (const int step : horizontal_steps()) {
        screen.active_cursor = wrapstep(screen.active_cursor, 0, active_party_size - 1, step);
        play_cursor_sound();
    }
}

Next team_input(TeamScreen& screen) {
    if (control_pressed(control::cancel)) {
        if (screen.picked == no_slot)
            return Next::leave;
        screen.picked = no_slot;
        play_cancel_sound();
    }
    // In any other mode the reserve cursor keeps its starting value, in_active_row, and the
    // reserve cannot be reached.
    if (screen.mode == TeamMode::team)
        move_reserve_cursor(screen);
    if (screen.reserve_cursor == in_active_row)
        move_active_cursor(screen);
    if (control_pressed(control::use))
        pick(screen, slot_under_cursor(screen));
    return Next::stay;
}

void draw_active_row(const TeamScreen& screen) {
    centerbox(160, 66, 130, 38, box_style::panel, draw_page);
    for (int slot = 0; slot < active_party_size; ++slot) {
        const int x = 105 + 30 * slot;
        if (slot_occupied(slot) || slot == screen.picked)
            boxfill(x, 60, 20, 20, ui_colors[ui::panel_fill], draw_page);
        if (slot_occupied(slot))
            draw_hero_walkabout(slot, false, x, slot == screen.picked ? 54 : 60);
    }
    if (screen.reserve_cursor == in_active_row)
        textoutlined(character_text(glyph::battle_marker), 111 + 30 * screen.active_cursor, 52,
                     flashing(ui::selected), draw_page);
}

int entry_colour(const TeamScreen& screen, int entry) {
    const int slot = screen.reserve[entry];
    const int toggle = entry == screen.reserve_cursor ? flash() : 0;
    if (is_active(screen.picked) && exchange_refused(screen.picked, slot))
        return ui_colors[ui::meter_filling - toggle];
    if (slot == screen.picked)
        return ui_colors[ui::selected_unavailable + toggle];
    return choice_colour(entry == screen.reserve_cursor);
}

void draw_reserve(const TeamScreen& screen) {
    int width = 0;
    // Measured over the whole list, not just the rows in view, so the box keeps its width while
    // the list scrolls.
    for (const int slot : screen.reserve)
        width = maxvalue(width,
                         slot_occupied(slot) ? text_width(hero_names[slot]) : remove_entry_width);
    const int rows = minvalue(entry_count(screen), entries_in_view);
    // The top edge stays at 95 for any number of rows: three give a centre at 115 and a height of
    // 40, so 95 to 135.
    centerbox(160, 100 + 5 * rows, width + 16, 10 * rows + 10, box_style::panel, draw_page);

    for (int row = 0; row < rows; ++row) {
        const int slot = screen.reserve[screen.top + row];
        textaround(slot_occupied(slot) ? hero_names[slot] : screen.remove, 160, 100 + 10 * row,
                   entry_colour(screen, screen.top + row), draw_page);
    }
}

void draw_team(const TeamScreen& screen) {
    draw_active_row(screen);
    if (screen.mode == TeamMode::team)
        draw_reserve(screen);

    const std::string& name = hero_names[screen.active_cursor];
    if (screen.reserve_cursor != in_active_row || !slot_occupied(screen.active_cursor) ||
        name.empty())
        return;
    centerbox(160, 44, text_width(name) + 16, 14, box_style::panel, draw_page);
    textaround(name, 160, 39, ui_colors[ui::heading], draw_page);
}

} // namespace

void team_screen(TeamMode mode) {
    TeamScreen screen{.mode = mode};
    // The list has to be filled before the loop starts, as both input and drawing index it.
    rebuild_reserve(screen);
    play_accept_sound();
    run_screen({.input = [&] { return team_input(screen); }, .draw = [&] { draw_team(screen); }});
    controlsclearusecancel();
    play_cancel_sound();
}
