// The small box that asks which active hero something is meant for.
#include "engine/controls.h"
#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/keys.h"
#include "menus/hero_pieces.h"
#include "menus/screen_loop.h"
#include "menus/screens.h"
#include "rules/party.h"
#include "rules/sounds.h"

namespace {

// The cursor doubles as the result: cancel overwrites it with no_slot, which pick_hero then
// returns to its caller.
Next picker_input(int& cursor) {
    if (control_pressed(control::cancel)) {
        play_cancel_sound();
        cursor = no_slot;
        return Next::leave;
    }
    step_between_heroes(cursor);
    return control_pressed(control::use) ? Next::leave : Next::stay;
}

void draw_picker(std::string_view caption, int cursor) {
    centerbox(160, 100, 140, 52, box_style::panel, draw_page);
    for (int slot = 0; slot < active_party_size; ++slot)
        if (slot_occupied(slot))
            draw_hero_walkabout(slot, slot == cursor, 100 + 30 * slot, 100);
    textoutlined(character_text(glyph::picker_marker), 106 + 30 * cursor, 90,
                 flashing(ui::selected), draw_page);
    textcentred(caption, 160, 80, ui_colors[ui::heading], draw_page);
}

} // namespace

int pick_hero(std::string_view caption, bool force) {
    int cursor = first_active_slot();
    // With one hero or none there is nothing to choose, so the box is skipped unless forced. The
    // result is then the first active slot, which is 0 even when no hero is there.
    if (!force && active_hero_count() <= 1) {
        keypoll();
        return cursor;
    }
    play_accept_sound();
    show_hidden_page();
    run_overlay({.input = [&] { return picker_input(cursor); },
                 .draw = [&] { draw_picker(caption, cursor); }});
    drop_pending_input();
    return cursor;
}
