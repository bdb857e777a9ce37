/*
 * Moves the party one frame at a time. A walker's position is an entry in the shared trail, and
 * what is left of its step stands in walker_xgo and walker_ygo. Obstacles come first, because they
 * cut a step short before anything moves. The trail then shifts to make room at the front, the
 * walkers advance, harm tiles are checked and positions are wrapped or cropped. The end-of-step
 * checks follow on the corrected position, and the camera comes last.
 */
#include "world/walking.h"

#include "engine/drawing.h"
#include "engine/pages.h"
#include "engine/video.h"
#include "gamedata/general.h"
#include "gamedata/maps.h"
#include "gamedata/play_state.h"
#include "gamedata/vehicles.h"
#include "gamedata/walkers.h"
#include "rules/party.h"
#include "script/instances.h"
#include "world/camera.h"
#include "world/door_travel.h"
#include "world/encounters.h"
#include "world/movement.h"
#include "world/npc_activation.h"
#include "world/npc_movement.h"

#include <algorithm>

namespace {

// Written by move_walker. In a caterpillar the followers' harm checks read the leader's entry, so
// the leader has to move before them.
std::array<bool, walker_count> walker_moved{}; // on this frame

Point walker_tile(int walker) {
    return tile_of({trail_x[trail_entry(walker)], trail_y[trail_entry(walker)]});
}

bool ignores_obstacles(int walker) {
    return walk_through_walls || vehicle_option(VehicleOption::ignores_obstacles) ||
           vehicle_state[vehicle_word::phase_bits] != 0 ||
           vehicle_passable(vehicle_state[vehicle_word::ignores_walls_on],
                            passability_at(walker_tile(walker)), false);
}

// Only the leader's touch activates an NPC; a follower just stops and pushes it.
void bump_into_npcs(int walker) {
    for (int instance = 0; instance < npc_instance_count; ++instance) {
        NpcInstance& npc = npc_instances[instance];
        if (!npc_blocks_party(npc) || is_ridden_npc(instance) ||
            !same_tile(npc_mover(npc), walker_mover(walker)))
            continue;
        stop_walker(walker);
        push_npc(npc, trail_dir[trail_entry(walker)]);
        if (walker == leader && npc_touches_leader(npc))
            activate_npc(instance, ActivationMode::contact);
    }
}

// Tested at the start of a step only, so a walker already between two tiles is not stopped here.
void check_obstacles(int walker) {
    if (!starts_step(walker_mover(walker)) || ignores_obstacles(walker))
        return;
    const Point tile = walker_tile(walker);
    if (!suspended(Suspend::hero_walls))
        move_blocked_by_wall(tile.x, tile.y, walker_xgo[walker], walker_ygo[walker], riding());
    if (!suspended(Suspend::npc_obstruction))
        bump_into_npcs(walker);
}

// The walker whose steps this one takes: in a caterpillar, everybody takes the leader's.
int pace_setter(int walker) {
    return suspended(Suspend::caterpillar) ? walker : leader;
}

void advance_trail() {
    // Copied from the back because source and target overlap: {120, 100, 80} becomes {120, 120,
    // 100}. The last point drops out and the leader's step then changes the front. While the
    // leader stands the trail must not shift, or the followers would close up on it.
    if (!suspended(Suspend::caterpillar) && is_moving(walker_mover(leader)))
        for (auto* trail : {&trail_x, &trail_y, &trail_dir})
            std::copy_backward(trail->begin(), trail->end() - 1, trail->end());

    for (int walker = 0; walker < walker_count; ++walker)
        if (is_moving(walker_mover(pace_setter(walker))))
            walker_frame[walker] = next_walk_frame(walker_frame[walker]);
}

void move_walker(int walker) {
    const int entry = trail_entry(walker);
    // Both calls are made before the or, which would skip the second axis whenever the first one
    // moved.
    const bool across = advance_move(trail_x[entry], walker_xgo[walker], walker_speed[walker]);
    const bool along = advance_move(trail_y[entry], walker_ygo[walker], walker_speed[walker]);
    walker_moved[walker] = across || along;
}

void keep_walker_on_map(int walker) {
    const int entry = trail_entry(walker);
    wrap_or_crop_move(trail_x[entry], trail_y[entry], walker_xgo[walker], walker_ygo[walker]);
}

// A step over a wrapping edge ends one tile off the map, until keep_walker_on_map has run.
bool on_harm_tile(int walker) {
    Point tile = walker_tile(walker);
    wrap_or_clamp_position(tile.x, tile.y, 1);
    return has_bit(passability_at(tile), pass_bit::harm);
}

void check_harm_tile(int walker) {
    const int setter = pace_setter(walker);
    // Standing on a harm tile costs nothing more: the setter must have moved on this frame and
    // have nothing left to go.
    const bool step_ended = walker_moved[setter] && !is_moving(walker_mover(setter));
    const bool on_map = walker == leader || game_option(Option::caterpillar_party);
    const int slot = caterpillar_slot(walker);
    if (!step_ended || !on_map || slot == no_slot || !on_harm_tile(walker))
        return;

    int& hp = hero_stats[slot].current[stat_id::hp];
    // With 5 HP and a damage of 8 the result is 0, not -3; a negative damage heals, up to the
    // maximum.
    hp = clampvalue(hp - gmap[gmap_word::harm_damage], 0, hero_stats[slot].maximum[stat_id::hp]);
    if (gmap[gmap_word::harm_flash] != 0) {
        boxfill(0, 0, page_width, page_height, gmap[gmap_word::harm_flash], show_page);
        pageshow(show_page);
    }
    game_over_flag = party_wiped_out();
}

bool can_step_on(int instance) {
    return !riding() ||
           (vehicle_option(VehicleOption::triggers_step_on_npcs) && !is_ridden_npc(instance));
}

void activate_npcs_underfoot() {
    for (int instance = 0; instance < npc_instance_count; ++instance) {
        const NpcInstance& npc = npc_instances[instance];
        // Exact positions are compared, so an NPC still between two tiles is passed over.
        if (npc_shown(npc) && npc_kind(npc).activation == Activation::step_on &&
            Point{npc.x, npc.y} == leader_position() && can_step_on(instance))
            activate_npc(instance, ActivationMode::contact);
    }
}

bool leader_finished_step() {
    // With tiles of 20 pixels, 40 left to go counts as a finished step and 35 does not, so a
    // longer walk is checked on its way too.
    return walker_xgo[leader] % tile_size == 0 && walker_ygo[leader] % tile_size == 0 &&
           (walker_moved[leader] || step_check_pending);
}

void finish_step() {
    // Cleared first, so that a request made by something set off below lasts until the next frame.
    step_check_pending = false;
    if (!suspended(Suspend::npc_obstruction))
        activate_npcs_underfoot();
    // A pending check without movement leaves the doors alone, but still counts toward a battle
    // and runs the each-step script.
    if (walker_moved[leader])
        check_doors();
    count_step_toward_battle();
    if (const int script = gmap[gmap_word::each_step_script]; script > 0) {
        const Point tile = leader_tile();
        trigger_script(script, "eachstep", {tile.x, tile.y, trail_dir[leader]});
    }
}

} // namespace

void update_walkers() {
    for (int walker = 0; walker < walker_count; ++walker)
        check_obstacles(walker);
    advance_trail();
    for (int walker = 0; walker < walker_count; ++walker) {
        move_walker(walker);
        check_harm_tile(walker);
    }
    for (int walker = 0; walker < walker_count; ++walker)
        keep_walker_on_map(walker);
    if (leader_finished_step())
        finish_step();
    update_camera();
}

void interpolate_trail() {
    // Between walkers at 100 and 120 the four points become 105, 110, 115 and 120. Each builds on
    // the one before it, rounding included. Entries past the last walker stay as they are.
    for (int from = 0; from + trail_spacing < trail_length; from += trail_spacing) {
        const int to = from + trail_spacing;
        // In quarters, not fifths: the last point between two walkers lies under the second.
        for (int entry = from + 1; entry < to; ++entry) {
            trail_x[entry] = round_even(trail_x[entry - 1] + (trail_x[to] - trail_x[from]) / 4.0L);
            trail_y[entry] = round_even(trail_y[entry - 1] + (trail_y[to] - trail_y[from]) / 4.0L);
            trail_dir[entry] = trail_dir[from];
        }
    }
}

void collapse_trail() {
    for (auto* trail : {&trail_x, &trail_y, &trail_dir})
        std::fill(trail->begin() + 1, trail->end(), trail->front());
    trail_z.fill(0);
}
