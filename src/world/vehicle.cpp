/*
 * Runs a ride from boarding to leaving, as phases kept as bits in vehicle_state. mount_vehicle
 * fills that state, and update_vehicle, called each frame, walks the party aboard, lifts it, takes
 * keys once no phase is left, and brings it down and off again. Menus and events are handed to the
 * caller in a VehicleAction, except by force_dismount, which skips the phases and runs the event
 * itself.
 */
#include "world/vehicle.h"

#include "engine/controls.h"
#include "gamedata/general.h"
#include "gamedata/maps.h"
#include "gamedata/vehicles.h"
#include "gamedata/walkers.h"
#include "rules/party.h"
#include "rules/tags.h"
#include "script/instances.h"
#include "world/encounters.h"
#include "world/movement.h"
#include "world/textbox.h"
#include "world/walking.h"

namespace {

constexpr int mounting_speed = 10;

Point dismount_target; // where the party walks to when it gets off

void set_phase(VehiclePhase phase, bool on) {
    int& bits = vehicle_state[vehicle_word::phase_bits];
    bits = with_bit(bits, static_cast<int>(phase), on);
}

int flying_height() {
    return vehicle_state[vehicle_word::height];
}

NpcInstance& vehicle_npc() {
    return npc_instances[vehicle_state[vehicle_word::npc]];
}

// Tags below first_free_tag are reserved, and a ride leaves them alone.
void set_riding_tag(bool on) {
    if (vehicle_state[vehicle_word::riding_tag] >= first_free_tag)
        set_tag(vehicle_state[vehicle_word::riding_tag], on);
}

// Puts a walker on its target once less than a frame's move is left, which it could otherwise
// overshoot. With a reach of 10, a distance of 9 snaps and one of 10 does not.
void snap_if_close(int walker, int& position, int target) {
    const int reach = maxvalue(walker_speed[walker], default_walker_speed);
    if (!in_range(position - target, 1 - reach, reach - 1))
        return;
    position = target;
    stop_walker(walker);
}

// The pending move of one step toward the target.
int step_toward(int position, int target, int map_size) {
    // Negated because a pending move has the opposite sign to the travel.
    return -shortest_way(target - position, map_size) * tile_size;
}

// True once the walker is there.
bool steer_walker(int walker, Point target) {
    int& x = trail_x[trail_entry(walker)];
    int& y = trail_y[trail_entry(walker)];
    // Both axes snap before either gets a new move, since a snap stops the walker and would drop a
    // move just set for the other axis.
    snap_if_close(walker, x, target.x);
    snap_if_close(walker, y, target.y);
    if (walker_xgo[walker] == 0)
        walker_xgo[walker] = step_toward(x, target.x, map_size_in_pixels().x);
    if (walker_ygo[walker] == 0)
        walker_ygo[walker] = step_toward(y, target.y, map_size_in_pixels().y);
    return Point{x, y} == target;
}

// Both boarding and walking off end with the mount action. Games rely on the second.
void walk_party_to(Point target, VehiclePhase phase, VehicleAction& action) {
    bool all_arrived = true;
    // steer_walker stands first in the condition so that all walkers keep moving even when one has
    // not arrived.
    for (int walker = 0; walker < active_hero_count(); ++walker)
        all_arrived = steer_walker(walker, target) && all_arrived;
    if (!all_arrived)
        return;

    set_phase(phase, false);
    action = {.event = vehicle_state[vehicle_word::mount_action]};
    walker_speed[leader] = speed_from_stored(vehicle_state[vehicle_word::speed]);
    for (int walker = 0; walker < walker_count; ++walker)
        stop_walker(walker);
    // Leaving is completed by the next update, because update_vehicle checks the dismounting phase
    // before the walking off.
    if (phase == VehiclePhase::walking_off)
        set_phase(VehiclePhase::dismounting, true);
    if (flying_height() != 0)
        set_phase(VehiclePhase::rising, true);
}

// Moves the walkers up (+1) or down (-1), slowest near the full height. False once all are there.
bool change_height(int way) {
    bool moved = false;
    for (int walker = 0; walker < walker_count; ++walker) {
        int& z = trail_z[trail_entry(walker)];
        if (way > 0 ? z >= flying_height() : z <= 0)
            continue;
        // The step is half the distance to the full height, kept within 1 to 4. At height 20 a
        // walker climbs by 4 from the ground and by 1 from 19; going down, it starts with 1 and
        // speeds up to 4.
        z += way * clampvalue(round_even((flying_height() - z) / 2.0L), 1, 4);
        moved = true;
    }
    return moved;
}

void fall() {
    if (change_height(-1))
        return;
    // The last step can pass the ground, for instance from 2 to -2, so everyone is set to 0.
    trail_z.fill(0);
    set_phase(VehiclePhase::falling, false);
    set_phase(VehiclePhase::landing_test, true);
}

// The tile ahead counts only when the party steps off and the vehicle lands behind it; otherwise
// the tile under the leader is tested.
Point landing_tile() {
    Point tile = leader_tile();
    if (vehicle_option(VehicleOption::steps_off) && vehicle_option(VehicleOption::lands_ahead))
        move_and_wrap(tile.x, tile.y, trail_dir[leader], 1, 1);
    return tile;
}

void try_to_land() {
    // Cleared before the test, so a refused landing on the ground leaves no phase and keys work
    // again. A flying vehicle rises back instead.
    set_phase(VehiclePhase::landing_test, false);
    const Point tile = landing_tile();
    // The map bounds come first, so passability_at is not asked about a tile off the map.
    if (!tile_on_map(tile) ||
        !vehicle_passable(vehicle_state[vehicle_word::lands_on], passability_at(tile), true)) {
        if (flying_height() != 0)
            set_phase(VehiclePhase::rising, true);
        return;
    }
    collapse_trail();
    dismount_target = {tile.x * tile_size, tile.y * tile_size};
    const bool walks_off = vehicle_option(VehicleOption::steps_off);
    set_phase(walks_off ? VehiclePhase::walking_off : VehiclePhase::dismounting, true);
}

// The riding tag and the walking speed are read from vehicle_state, so it must be cleared after
// them. A party that steps off without landing ahead starts its step here.
void end_ride() {
    set_riding_tag(false);
    if (vehicle_option(VehicleOption::steps_off) && !vehicle_option(VehicleOption::lands_ahead))
        start_move(walker_xgo[leader], walker_ygo[leader], trail_dir[leader]);
    walker_speed[leader] = speed_from_stored(vehicle_state[vehicle_word::walking_speed]);
    vehicle_state = {};
    reset_battle_countdown();
}

// The event is saved and the vehicle's NPC stopped before end_ride clears the state that both come
// from.
void dismount(VehicleAction& action) {
    action = {.event = vehicle_state[vehicle_word::dismount_action]};
    stop_npc(vehicle_npc());
    end_ride();
    collapse_trail();
}

// Presses are ignored until the leader has finished its step. The menu and dismount bindings are
// tested before the general case, where a binding of 12 becomes event -12, which run_vehicle_event
// starts as script 12.
void handle_key(int control, int word, VehicleAction& action) {
    if (!control_pressed(control) || is_moving(walker_mover(leader)))
        return;
    const int bound = vehicle_state[word];
    if (bound == vehicle_key_action::main_menu)
        action = {.main_menu = true};
    else if (bound == vehicle_key_action::dismount)
        set_phase(flying_height() == 0 ? VehiclePhase::landing_test : VehiclePhase::falling, true);
    else if (bound > 0)
        action = {.event = -bound};
}

bool takes_keys() {
    return riding() && vehicle_state[vehicle_word::phase_bits] == 0 && textbox_shown == 0 &&
           !suspended(Suspend::player);
}

} // namespace

void mount_vehicle(int vehicle, int instance) {
    // The record is loaded apart, so vehicle_state stays untouched when loading fails or this tile
    // does not allow boarding.
    const std::optional<VehicleState> record = load_vehicle(vehicle);
    const int here = passability_at(leader_tile());
    if (!record || !vehicle_passable((*record)[vehicle_word::mounts_from], here, true))
        return;
    vehicle_state = *record;
    vehicle_state[vehicle_word::riding] = -1;
    vehicle_state[vehicle_word::npc] = instance;
    // Saved before the mounting speed replaces it, for end_ride to bring back.
    vehicle_state[vehicle_word::walking_speed] = walker_speed[leader];
    walker_speed[leader] = mounting_speed;
    set_phase(VehiclePhase::mounting, true);
    set_riding_tag(true);
}

// The order lets one call pass from falling through the landing test to dismounting. Keys come
// last, so a landing they ask for begins with the next call.
VehicleAction update_vehicle() {
    VehicleAction action;
    const NpcInstance& npc = vehicle_npc();
    // The party waits for the vehicle's NPC to stand still, because its position is the target.
    if (in_phase(VehiclePhase::mounting) && !is_moving(npc_mover(npc)))
        walk_party_to({npc.x, npc.y}, VehiclePhase::mounting, action);
    if (in_phase(VehiclePhase::rising) && !change_height(+1))
        set_phase(VehiclePhase::rising, false);
    if (in_phase(VehiclePhase::falling))
        fall();
    if (in_phase(VehiclePhase::landing_test))
        try_to_land();
    if (in_phase(VehiclePhase::dismounting))
        dismount(action);
    if (in_phase(VehiclePhase::walking_off))
        walk_party_to(dismount_target, VehiclePhase::walking_off, action);
    if (takes_keys()) {
        handle_key(control::use, vehicle_word::use_action, action);
        handle_key(control::cancel, vehicle_word::cancel_action, action);
    }
    return action;
}

void run_vehicle_event(int event, const char* trigger) {
    if (event > 0)
        prepare_textbox(event);
    else if (event < 0)
        trigger_script(-event, trigger);
}

void force_dismount() {
    if (!riding())
        return;
    // Unlike after a landing, the dismount action's text box still finds the riding tag set.
    run_vehicle_event(vehicle_state[vehicle_word::dismount_action], "dismount");
    if (flying_height() != 0)
        trail_z.fill(0);
    end_ride();
    // Gathers the whole party at the leader's position, as nobody walks off in this case.
    trail_x.fill(leader_position().x);
    trail_y.fill(leader_position().y);
}

// During rising and falling the party is aboard, so carry_party keeps the vehicle's NPC with the
// leader then.
bool party_beside_vehicle() {
    return in_phase(VehiclePhase::mounting) || in_phase(VehiclePhase::dismounting) ||
           in_phase(VehiclePhase::walking_off);
}
