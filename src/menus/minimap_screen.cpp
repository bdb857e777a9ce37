// The whole map at a glance, with a blinking square where the party stands.
#include "engine/controls.h"
#include "engine/drawing.h"
#include "engine/keys.h"
#include "engine/numbers.h"
#include "gamedata/maps.h"
#include "menus/screen_loop.h"
#include "menus/screens.h"
#include "rules/sounds.h"

namespace {

constexpr int last_closing_key = 99;

// Where the map's picture lies on the screen.
struct Minimap {
    int left = 0, top = 0;
    int zoom = 1; // pixels to a tile
};

Next minimap_input() {
    // Besides the use and cancel controls, a key from escape up to last_closing_key closes the
    // map.
    const bool closed = control_pressed(control::use) || control_pressed(control::cancel) ||
                        first_key_pressed(key::escape, last_closing_key) != key::none;
    return closed ? Next::leave : Next::stay;
}

// The picture is drawn once and copied to the other page, because run_overlay restores no
// background between frames. After that only the party's square is painted again.
Minimap draw_map_on_both_pages() {
    SpriteFrame picture;
    const int zoom = minimapbuild(picture, map_tiles, *map_tileset, minimap_zoom_to_fit);
    const int left = round_even(160 - picture.width / 2.0);
    const int top = round_even(100 - picture.height / 2.0);
    boxedged(left - 2, top - 2, picture.width + 6, picture.height + 6, ui_colors[ui::panel_fill],
             ui_colors[ui::panel_border], show_page);
    framedraw(&picture, nullptr, left, top, 1, false, show_page);
    pagecopy(show_page, draw_page);
    return {left, top, zoom};
}

// flash() makes the colour ui::selected on odd frames and 0 on even ones. The even frames have to
// paint too, since nothing else wipes the square.
void draw_party_square(const Minimap& minimap, int x, int y) {
    // Fractions of a tile survive until the final rounding: 2.5 tiles at zoom 4 put the square 10
    // pixels in.
    const auto scaled = [&](long double pixels) { return pixels / tile_size * minimap.zoom; };
    boxfill(round_even(minimap.left + scaled(x)), round_even(minimap.top + scaled(y)), minimap.zoom,
            minimap.zoom, flash() * ui_colors[ui::selected], draw_page);
}

} // namespace

void minimap_screen(int x, int y) {
    if (!map_tileset)
        return;
    const Minimap minimap = draw_map_on_both_pages();
    play_accept_sound();
    run_overlay({.input = minimap_input, .draw = [&] { draw_party_square(minimap, x, y); }});
    drop_pending_input();
    play_cancel_sound();
}
