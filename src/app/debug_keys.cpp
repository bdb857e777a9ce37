/*
 * Checks the debug keys once a frame and acts on the shared state of the map screen: the leader's
 * position, the camera, the general and map words, and the debug displays. Most keys take effect
 * at once by throwing a switch or opening a screen. Quick load only leaves a request, which the
 * frame loop takes up after these checks. A game option turns off the whole lot.
 */
#include "app/debug_keys.h"

#include "battle/field.h"
#include "engine/keys.h"
#include "engine/pacing.h"
#include "engine/text.h"
#include "gamedata/general.h"
#include "gamedata/maps.h"
#include "gamedata/saved_games.h"
#include "gamedata/script_state.h"
#include "gamedata/walkers.h"
#include "menus/array_editor.h"
#include "menus/screens.h"
#include "script/debugger.h"
#include "script/statement_text.h"
#include "world/camera.h"
#include "world/map_screen.h"
#include "world/movement.h"
#include "world/tag_debugger.h"
#include "world/textbox.h"
#include "world/walking.h"

namespace {

constexpr int shortest_frame_ms = 10;
constexpr int longest_frame_ms = 160;
constexpr int message_frames = 15;
constexpr int last_edited_map_word = gmap_word::last_scriptable + 1;

// Rounds down to the tile's left and top edge: were a tile 20 wide, 47 would become 40. The walker
// is stopped too, or the rest of its step would carry it off the grid again.
void snap_leader_to_tile() {
    trail_x[leader] -= trail_x[leader] % tile_size;
    trail_y[leader] -= trail_y[leader] % tile_size;
    stop_walker(leader);
}

void minimap_and_quick_save_keys() {
    const bool snaps = key_down(key::grave);
    // Comes before the text box check, so a leader who is stuck can be freed even while a box is
    // open. The minimap and the quick save keys have to wait until it closes.
    if (key_pressed(key::f1) && snaps)
        snap_leader_to_tile();
    if (textbox_shown != 0)
        return;
    if (key_pressed(key::f1) && !snaps)
        minimap_screen(trail_x[leader], trail_y[leader]);
    if (key_pressed(key::f2))
        writesaveslot(quick_save_slot);
    // One higher than the slot, as 0 stands for no request; take_load_request subtracts it again.
    if (key_pressed(key::f3))
        script_requests.load_slot = quick_save_slot + 1;
}

void follow_next_walker() {
    int& entry = gen[gen_word::camera_subject];
    // Read before the mode is set below. If the camera was doing something else, the first press
    // goes to the leader.
    const bool following = gen[gen_word::camera_mode] == camera_mode::follow_walker;
    // Walkers lie trail_spacing entries apart in the trail. Past its end the turn comes round to
    // the leader again.
    entry =
        following && is_index(entry + trail_spacing, trail_length) ? entry + trail_spacing : leader;
    gen[gen_word::camera_mode] = camera_mode::follow_walker;
}

void camera_keys() {
    if (key_pressed(key::f5))
        follow_next_walker();
    if (!key_down(key::f6) || gen[gen_word::camera_mode] == camera_mode::pan)
        return;
    // Indexed by direction, so the order must match the numbering of the directions.
    constexpr std::array<int, direction::count> arrows{key::up, key::right, key::down, key::left};
    for (int facing = 0; facing < direction::count; ++facing)
        if (key_down(arrows[facing]))
            nudge_camera(facing);
}

void toggle_equipment_in_level_ups() {
    const bool enabled = !game_option(Option::equipment_counts_in_level_ups);
    set_game_option(Option::equipment_counts_in_level_ups, enabled);
    // Borrows the place where the map's name is shown.
    map_name_text = enabled ? "levelup bug enabled" : "levelup bug disabled";
    map_name_frames = message_frames;
}

// The tag and script displays exclude each other: turning to either one switches the other off.
void toggle_tag_debugger() {
    tag_debugger_shown = !tag_debugger_shown;
    script_debug_mode = debug_level::off;
}

void editor_keys() {
    if (key_pressed(key::f8))
        debug_array_editor(gen, "gen", gen_word::last_scriptable);
    if (key_pressed(key::f9))
        debug_array_editor(gmap, "gmap", last_edited_map_word);
}

void next_script_debug_mode() {
    cycle_script_debug_mode();
    tag_debugger_shown = false;
}

void change_frame_time(int change) {
    // A shorter frame makes the game run faster. The limits hold however often the key is pressed.
    frame_ms = clampvalue(frame_ms + change, shortest_frame_ms, longest_frame_ms);
    debug_line = numbertext(frame_ms);
}

void ctrl_keys() {
    if (key_pressed(key::keypad_minus))
        change_frame_time(-1);
    if (key_pressed(key::keypad_plus))
        change_frame_time(+1);
    if (key_down(key::d))
        debug_line = script_statement_text(all_instances);
}

} // namespace

// In this order: a key that opens a screen leaves the keys read inside it to the ones after it.
void check_debug_keys() {
    if (game_option(Option::no_debug_keys))
        return;
    minimap_and_quick_save_keys();
    if (key_pressed(key::f4))
        toggle_tag_debugger();
    camera_keys();
    if (key_pressed(key::f7))
        toggle_equipment_in_level_ups();
    editor_keys();
    if (key_pressed(key::f10))
        next_script_debug_mode();
    if (key_pressed(key::f11))
        walk_through_walls = !walk_through_walls;
    if (key_down(key::ctrl))
        ctrl_keys();
    if (key_pressed(key::grave))
        npc_sprite_frames_on = !npc_sprite_frames_on;
}

void reset_debug_switches() {
    walk_through_walls = false;
    // The one switch here that is normally on.
    npc_sprite_frames_on = true;
    battle_debug_view = false;
    reset_tag_debugger();
    debug_line.clear();
}
