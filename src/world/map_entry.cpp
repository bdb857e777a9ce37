/*
 * Makes current_map the map in play. enter_map stores what the map being left wants kept, loads
 * the new map's parts, fresh or from their kept state, and sets the music, the party and the map's
 * script going. Callers must have set current_map and the leader's trail position. previous_map
 * carries over from one call to the next and says whose state to keep.
 */
#include "world/map_entry.h"

#include "gamedata/general.h"
#include "gamedata/map_states.h"
#include "gamedata/maps.h"
#include "gamedata/names.h"
#include "gamedata/vehicles.h"
#include "gamedata/walkers.h"
#include "rules/tags.h"
#include "rules/walkabouts.h"
#include "script/instances.h"
#include "world/door_travel.h"
#include "world/encounters.h"
#include "world/map_screen.h"
#include "world/movement.h"
#include "world/npc_activation.h"
#include "world/vehicle.h"
#include "world/walking.h"

namespace {

constexpr int npc_parts = map_part::npc_definitions | map_part::npc_instances;
constexpr int tile_parts = map_part::tiles | map_part::passability;

void keep_map_being_left() {
    if (previous_map < 0)
        return;
    if (gmap[gmap_word::npc_state] == map_memory::kept)
        savemapstate(previous_map, npc_parts, own_map_state);
    if (gmap[gmap_word::tile_state] == map_memory::kept)
        savemapstate(previous_map, tile_parts, own_map_state);
}

void load_parts_or_their_state(int parts, int memory_word) {
    // gmap already holds the new map's settings here, so the new map decides whether its own kept
    // state is used.
    if (gmap[memory_word] >= map_memory::reloaded)
        load_map_parts(current_map, parts);
    else
        loadmapstate(current_map, parts, own_map_state);
}

void start_music(const Arrival& arrival) {
    if (suspended(Suspend::map_music))
        return;
    if (gmap[gmap_word::music] == map_music::keep && arrival.after_battle)
        resume_interrupted_song();
    else
        play_map_music();
}

void place_party(const Arrival& arrival) {
    if (!arrival.after_battle && !arrival.keep_vehicle)
        force_dismount();
    if (!arrival.after_battle && !arrival.keep_caterpillar)
        collapse_trail();
    if (arrival.keep_caterpillar) {
        interpolate_trail();
        stop_walker(leader);
        // The default speed gives way to the vehicle's below when the ride goes on.
        walker_speed[leader] = default_walker_speed;
    }
    if (arrival.keep_vehicle && riding()) {
        // The height is written to each walker's trail entry, where drawing takes the lift from.
        for (int walker = 0; walker < walker_count; ++walker)
            trail_z[trail_entry(walker)] = vehicle_state[vehicle_word::height];
        walker_speed[leader] = speed_from_stored(vehicle_state[vehicle_word::speed]);
    }
}

// A map without an after-battle script runs its autorun script again after a battle.
void start_map_script(const Arrival& arrival) {
    const int after_battle_script = gmap[gmap_word::after_battle_script];
    if (arrival.after_battle && after_battle_script > 0)
        trigger_script(after_battle_script, "afterbattle", {battle_result});
    else if (const int script = gmap[gmap_word::autorun_script]; script > 0)
        trigger_script(script, "map", {gmap[gmap_word::autorun_argument]});
}

} // namespace

void enter_map(const Arrival& arrival) {
    // Must come first: gmap still holds the settings of the map being left, until the general part
    // is loaded below. When previous_map equals current_map, the same map is stored and then
    // loaded again.
    keep_map_being_left();
    previous_map = current_map;

    loadmapstate(current_map, map_part::general, own_map_state);
    start_music(arrival);
    map_name_text = mapname(current_map);
    // Even after a battle: tiles that a script changed are lost unless the map keeps them.
    load_parts_or_their_state(tile_parts, gmap_word::tile_state);
    // Needs the tiles loaded, since the size of the map comes from map_tiles.
    wrap_or_clamp_position(trail_x[leader], trail_y[leader], tile_size);
    if (!arrival.after_battle) {
        map_name_frames = gmap[gmap_word::name_frames];
        load_parts_or_their_state(npc_parts, gmap_word::npc_state);
    }
    load_npc_sprites();
    refresh_npc_visibility();
    open_foe_map();
    loadmapdoors(current_map, map_doors);

    place_party(arrival);
    talking_npc = no_npc;
    // Tags come before the script, which may test them, and the script comes last so that it finds
    // the map complete.
    update_automatic_tags();
    start_map_script(arrival);
}

void load_map_parts(int map, int parts) {
    if ((parts & map_part::general) != 0)
        load_map_general(map);
    if ((parts & map_part::npc_instances) != 0)
        load_map_npc_locations(map);
    if ((parts & map_part::npc_definitions) != 0)
        load_map_npc_definitions(map);
    if ((parts & map_part::tiles) != 0)
        load_map_tiles(map);
    if ((parts & map_part::passability) != 0)
        load_map_passability(map);
    // New definitions or instances make the old visibility out of date, so it is worked out again
    // once both are in.
    if ((parts & npc_parts) != 0)
        refresh_npc_visibility();
}

void play_map_music() {
    const int music = gmap[gmap_word::music];
    // Stored as song + 1, so 5 plays song 4. A value that is neither above 0 nor silence leaves
    // the current song playing.
    if (music > 0)
        play_song_if_new(music - 1);
    else if (music == map_music::silence)
        stop_current_song();
}

void resume_interrupted_song() {
    if (song_to_resume >= 0)
        play_song_if_new(song_to_resume);
    else
        stop_current_song();
}
