/*
 * Draws the map screen into draw_page from back to front, later things covering earlier ones.
 * draw_frame lays down the map or a backdrop, then the text box, the map's name, menus, the debug
 * line, script strings and the debuggers. Drawing also moves things on: tile animations advance
 * and the count of frames for the map's name goes down, so draw_frame belongs once in a frame.
 */
#include "world/map_screen.h"

#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/pages.h"
#include "engine/ui_colors.h"
#include "gamedata/general.h"
#include "gamedata/maps.h"
#include "gamedata/script_state.h"
#include "gamedata/vehicles.h"
#include "gamedata/walkers.h"
#include "menus/menu_stack.h"
#include "rules/tags.h"
#include "rules/walkabouts.h"
#include "script/debugger.h"
#include "world/camera.h"
#include "world/npc_movement.h"
#include "world/tag_debugger.h"
#include "world/textbox.h"
#include "world/vehicle.h"

#include <vector>

namespace {

Point with_foot_offset(int x, int y) {
    return {x, y + gmap[gmap_word::foot_offset]};
}

void draw_hero(int walker) {
    const int entry = trail_entry(walker);
    // Visibility is judged by the place on the ground; trail_z lifts only the picture.
    if (const auto at = walker_screen_pos(with_foot_offset(trail_x[entry], trail_y[entry])))
        draw_walker(walker, walkabout_picture(trail_dir[entry], walker_frame[walker]), at->x,
                    at->y - trail_z[entry], draw_page);
}

// From back to front. Among walkers on one row the last is drawn first, then the rest in order.
void draw_caterpillar() {
    const auto y_of = [](int walker) { return trail_y[trail_entry(walker)]; };
    std::vector<int> waiting{0, 1, 2, 3};
    while (!waiting.empty()) {
        // The last walker waiting wins a tie, as only a smaller y replaces it. With y values 40,
        // 20, 40, 20 the order is 3, 1, 2, 0.
        int next = waiting.back();
        for (const int walker : waiting)
            if (y_of(walker) < y_of(next))
                next = walker;
        draw_hero(next);
        std::erase(waiting, next);
    }
}

void draw_heroes() {
    // A ridden vehicle hides the party, unless they are beside it or one of its options shows
    // them.
    const bool leader_only = riding() && vehicle_option(VehicleOption::shows_leader);
    if (riding() && !party_beside_vehicle() && !leader_only &&
        !vehicle_option(VehicleOption::shows_party))
        return;
    if (leader_only || !game_option(Option::caterpillar_party))
        draw_hero(leader);
    else
        draw_caterpillar();
}

void draw_shadow(Point at) {
    // Two overlapping boxes, 8 by 5 and 10 by 3, leave the corners out and look rounded.
    boxfill(at.x + 6, at.y + 13, 8, 5, ui_colors[ui::shadow], draw_page);
    boxfill(at.x + 5, at.y + 14, 10, 3, ui_colors[ui::shadow], draw_page);
}

// An NPC whose frames or colours are not loaded is left out, unless the stored pictures are in
// use.
void draw_npc(const NpcInstance& npc, int x, int y) {
    const int picture = walkabout_picture(npc.dir, npc.frame);
    const NpcDefinition& kind = npc_kind(npc);
    if (!npc_sprite_frames_on)
        draw_stored_npc(npc.id - 1, picture, x, y, draw_page);
    else if (kind.frames && kind.colours)
        framedraw(frameat(kind.frames, picture), kind.colours.get(), x, y, 1, true, draw_page);
}

void draw_npcs() {
    for (int instance = 0; instance < npc_instance_count; ++instance) {
        const NpcInstance& npc = npc_instances[instance];
        if (!npc_shown(npc))
            continue;
        const auto at = walker_screen_pos(with_foot_offset(npc.x, npc.y));
        if (!at)
            continue;
        // Only the ridden NPC rises with the leader's height. Its shadow stays at the unlifted
        // place and is drawn first, to lie under it.
        const int lift = is_ridden_npc(instance) ? trail_z[leader] : 0;
        if (lift != 0 && !vehicle_option(VehicleOption::no_shadow))
            draw_shadow(*at);
        draw_npc(npc, at->x, at->y - lift);
    }
}

void draw_ground_layer(Overhead overhead) {
    mapdraw(camera_x, camera_y, 0, overhead, *map_tileset, draw_page, false);
}

void draw_upper_layer(int layer) {
    // Bit 0 stands for layer 1 and bit 1 for layer 2.
    if (has_bit(gmap[gmap_word::layer_bits], layer - 1))
        mapdraw(camera_x, camera_y, layer, Overhead::included, *map_tileset, draw_page, true);
}

void draw_map() {
    mapbind(map_tiles, map_pass);
    tileanimstep(map_tileset->states, map_tileset->programs, tag_condition_holds);

    // The ground layer is drawn in two passes so that overhead tiles cover the walkers. While the
    // overhead layer is suspended, one pass beneath them draws everything.
    const bool overhead_on_top = !suspended(Suspend::overhead_layer);
    draw_ground_layer(overhead_on_top ? Overhead::left_out : Overhead::included);
    draw_upper_layer(1);
    if (gmap[gmap_word::draw_order] == draw_order::heroes_under_npcs) {
        draw_heroes();
        draw_npcs();
    } else {
        draw_npcs();
        draw_heroes();
    }
    draw_upper_layer(2);
    if (overhead_on_top)
        draw_ground_layer(Overhead::only);
}

void draw_map_name() {
    // A count set to 30 shows the name for 30 frames. One above the present map's own number is
    // dropped at once.
    if (!in_range(map_name_frames, 1, gmap[gmap_word::name_frames])) {
        map_name_frames = 0;
        return;
    }
    --map_name_frames;
    textcentred(map_name_text, 160, 180, ui_colors[ui::heading], draw_page);
}

void draw_script_strings() {
    for (const ScriptString& string : script_strings) {
        if (!has_bit(string.flags, script_string_bit::shown))
            continue;
        if (has_bit(string.flags, script_string_bit::plain)) {
            textcolours(string.colour, string.background);
            textdraw(string.text, string.x, string.y, draw_page);
        } else {
            textoutlined(string.text, string.x, string.y, string.colour, draw_page);
        }
    }
}

} // namespace

void draw_frame() {
    if (gen[gen_word::textbox_backdrop] == 0 && gen[gen_word::script_backdrop] == 0)
        draw_map();
    else
        pagecopy(backdrop_page, draw_page);
    if (textbox_shown > 0)
        draw_textbox();
    draw_map_name();
    render_open_menus(draw_page);
    textoutlined(debug_line, 0, 190, ui_colors[ui::heading], draw_page);
    draw_script_strings();
    if (tag_debugger_shown)
        tag_debugger();
    if (script_debug_mode != debug_level::off)
        script_debugger(true);
}
