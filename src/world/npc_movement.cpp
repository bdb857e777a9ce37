/*
 * Moves the NPCs of the map by one frame per update_npcs call. An NPC that stands still may pick a
 * step by its move type, which sets only its direction and pending move; move_npc then checks for
 * obstacles as the step begins and covers a frame's worth of it. A barred step is dropped and the
 * NPC may turn, so that the next call tries another direction. The ridden NPC makes no choice and
 * copies the leader.
 */
#include "world/npc_movement.h"

#include "engine/random.h"
#include "gamedata/general.h"
#include "gamedata/vehicles.h"
#include "gamedata/walkers.h"
#include "world/movement.h"
#include "world/npc_activation.h"
#include "world/textbox.h"
#include "world/vehicle.h"

#include <algorithm>

namespace {

constexpr int wander_chance = 25; // percent, each frame
constexpr int wander_chance_near_leader = 5;

void step(NpcInstance& npc, int facing) {
    npc.dir = facing;
    start_move(npc.xgo, npc.ygo, facing);
}

bool near_leader(const NpcInstance& npc) {
    return within_tile_reach({npc.x, npc.y}, leader_position());
}

// Compares the tiles that both are heading for, so the pending move must be set before this is
// asked.
bool meets_another_npc(const NpcInstance& npc) {
    return std::any_of(npc_instances.begin(), npc_instances.end(), [&](const NpcInstance& other) {
        return &other != &npc && npc_shown(other) && same_tile(npc_mover(other), npc_mover(npc));
    });
}

// `distance` is the leader's coordinate less the NPC's; `ahead` the direction in which it grows.
int direction_on_axis(int distance, int map_size, int ahead) {
    // In line with the leader on this axis, neither way is nearer, so the step is random, for an
    // avoiding NPC too.
    if (distance == 0)
        return random_below(direction::count);
    // A leader at y = 40 and an NPC at y = 100 give -60 and so up, unless the map wraps and the
    // way over the edge is shorter.
    return shortest_way(distance, map_size) > 0 ? ahead : opposite(ahead);
}

int direction_to_leader(const NpcInstance& npc) {
    const Point size = map_size_in_pixels();
    if (random_chance(50))
        return direction_on_axis(trail_y[leader] - npc.y, size.y, direction::down);
    return direction_on_axis(trail_x[leader] - npc.x, size.x, direction::right);
}

void choose_step(NpcInstance& npc) {
    const NpcDefinition& kind = npc_kind(npc);
    // Without speed a step would never be finished. Walking in place needs none, as it changes
    // only the frame.
    if (kind.speed <= 0 && kind.move_type != MoveType::walk_in_place)
        return;
    switch (kind.move_type) {
    case MoveType::stand:
        break;
    case MoveType::wander:
        if (random_chance(near_leader(npc) ? wander_chance_near_leader : wander_chance))
            step(npc, random_below(direction::count));
        break;
    // These four all walk straight on and differ only in how npc_blocked_turn turns them.
    case MoveType::pace:
    case MoveType::turn_right:
    case MoveType::turn_left:
    case MoveType::turn_at_random:
        step(npc, npc.dir);
        break;
    case MoveType::chase:
        step(npc, direction_to_leader(npc));
        break;
    case MoveType::avoid:
        step(npc, opposite(direction_to_leader(npc)));
        break;
    case MoveType::walk_in_place:
        npc.frame = next_walk_frame(npc.frame);
        break;
    }
}

void npc_blocked_turn(NpcInstance& npc) {
    const MoveType type = npc_kind(npc).move_type;
    if (type == MoveType::pace)
        npc.dir = opposite(npc.dir);
    else if (type == MoveType::turn_right)
        npc.dir = turned(npc.dir, 1);
    else if (type == MoveType::turn_left)
        npc.dir = turned(npc.dir, -1);
    else if (type == MoveType::turn_at_random)
        npc.dir = random_below(direction::count);
}

// Stops and turns an NPC whose next step is barred.
bool stopped_by_obstacle(NpcInstance& npc) {
    const Point tile = tile_of({npc.x, npc.y});
    const bool obstructs = !suspended(Suspend::npc_obstruction);
    if ((!suspended(Suspend::npc_walls) &&
         move_blocked_by_wall(tile.x, tile.y, npc.xgo, npc.ygo, false)) ||
        (obstructs && meets_another_npc(npc))) {
        stop_npc(npc);
        npc_blocked_turn(npc);
        return true;
    }
    // NPCs that the party can walk over are not held up here. The step is dropped each time, but
    // the turn waits for the last walk frame, since move_npc has advanced the frame just before.
    if (obstructs && npc_blocks_party(npc) && same_tile(npc_mover(npc), walker_mover(leader))) {
        stop_npc(npc);
        // It waits a moment for the party to make way.
        if (npc.frame == walk_frame_count - 1)
            npc_blocked_turn(npc);
        return true;
    }
    return false;
}

void advance(NpcInstance& npc) {
    const int speed = npc_kind(npc).speed;
    // push_npc can start a step for a kind with speed 0. Left pending, it would keep the NPC
    // counted as moving.
    if (speed == 0)
        stop_npc(npc);
    advance_move(npc.x, npc.xgo, speed);
    advance_move(npc.y, npc.ygo, speed);
    if (wrap_or_crop_move(npc.x, npc.y, npc.xgo, npc.ygo))
        npc_blocked_turn(npc);
}

void move_npc(int instance) {
    NpcInstance& npc = npc_instances[instance];
    npc.frame = next_walk_frame(npc.frame);
    // Obstacles are checked only as a step starts; a step under way goes on, so that the NPC does
    // not halt between tiles.
    if (!starts_step(npc_mover(npc)) || !stopped_by_obstacle(npc))
        advance(npc);
    // Asked even after a barred step, so a touch NPC stopped beside the leader still makes
    // contact. An open text box holds contact off.
    if (textbox_shown == 0 && npc_touches_leader(npc) && !is_ridden_npc(instance))
        activate_npc(instance, ActivationMode::contact);
}

void carry_party(NpcInstance& vehicle) {
    // While the party boards or leaves, the walkers move on their own and the vehicle must stay
    // where it is.
    if (party_beside_vehicle())
        return;
    vehicle.x = trail_x[leader];
    vehicle.y = trail_y[leader];
    vehicle.dir = trail_dir[leader];
    vehicle.frame = walker_frame[leader];
}

bool can_be_pushed(Push push, int facing) {
    if (push == Push::any)
        return true;
    if (facing == direction::up || facing == direction::down)
        return push == Push::vertical || push == (facing == direction::up ? Push::up : Push::down);
    return push == Push::horizontal ||
           push == (facing == direction::left ? Push::left : Push::right);
}

} // namespace

void update_npcs() {
    for (int instance = 0; instance < npc_instance_count; ++instance) {
        NpcInstance& npc = npc_instances[instance];
        if (!npc_shown(npc))
            continue;
        if (is_ridden_npc(instance))
            carry_party(npc);
        else if (instance != talking_npc && !suspended(Suspend::npc_movement) &&
                 !is_moving(npc_mover(npc)))
            choose_step(npc);

        // Kept apart from the choice above, so an NPC that talks or is suspended still finishes a
        // step it had begun.
        if (is_moving(npc_mover(npc)))
            move_npc(instance);
    }
}

void push_npc(NpcInstance& npc, int facing) {
    if (is_moving(npc_mover(npc)) || !can_be_pushed(npc_kind(npc).push, facing))
        return;
    // The move is set first because meets_another_npc judges by destination. Walls are left to
    // move_npc, which tests them when the step starts.
    start_move(npc.xgo, npc.ygo, facing);
    if (!game_option(Option::pushes_ignore_npcs) && meets_another_npc(npc))
        stop_npc(npc);
}

bool npc_blocks_party(const NpcInstance& npc) {
    return npc_shown(npc) && (npc_kind(npc).activation == Activation::use ||
                              npc_kind(npc).activation == Activation::touch);
}

bool npc_touches_leader(const NpcInstance& npc) {
    return npc_kind(npc).activation == Activation::touch && near_leader(npc);
}

bool is_ridden_npc(int instance) {
    // The npc word holds a number even when nobody rides, so riding() has to be asked as well.
    return riding() && instance == vehicle_state[vehicle_word::npc];
}
