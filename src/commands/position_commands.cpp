// Commands for where walkers and NPCs are, which way they face and how they move.
#include "commands/families.h"
#include "commands/placing.h"
#include "engine/tileset.h"
#include "gamedata/vehicles.h"
#include "world/movement.h"
#include "world/vehicle.h"

namespace {

// Which of a direction's two pictures is shown.
using Pose = Clamped<0, 1>;
// Poses 0 and 1 are stored as frames 0 and 2. Reading divides again and drops the remainder, so
// the in-between frame 3 still counts as pose 1.
constexpr int frames_a_pose = 2;

// Tries the move out on local variables, so the mover itself neither starts moving nor turns. The
// test is made from the tile that the mover's position falls in.
bool meets_wall(const Mover& mover, int facing, bool in_vehicle) {
    const Point tile = tile_of({mover.x, mover.y});
    int xgo = 0;
    int ygo = 0;
    start_move(xgo, ygo, facing);
    return move_blocked_by_wall(tile.x, tile.y, xgo, ygo, in_vehicle);
}

// The pixel is a copy, so wrapping happens there and x and y receive only the finished position.
// The unit is tile_size because these are pixels, whereas position_of_tile wraps whole tiles and
// passes 1.
void place_at_pixel(int& x, int& y, Point pixel) {
    wrap_or_clamp_position(pixel.x, pixel.y, tile_size);
    x = pixel.x;
    y = pixel.y;
}

// A walker's direction is kept in its entry of the trail and its remaining movement in the
// walker_xgo and walker_ygo arrays, so both have to be set.
void move_walker(Walker walker, int facing, int tiles) {
    trail_dir[trail_entry(walker)] = facing;
    start_move(walker_xgo[walker], walker_ygo[walker], facing, tiles);
}

// The trail up to the next walker comes along.
void place_walker(Walker walker, int x, int y) {
    const Point position = position_of_tile({x, y});
    // The fill stops short of the next walker's own entry, so that walker stays where it is. For
    // the last walker the end is capped at trail_length, which keeps the loop inside the arrays.
    const int end = minvalue(trail_entry(walker + 1), trail_length);
    for (int entry = trail_entry(walker); entry < end; ++entry) {
        trail_x[entry] = position.x;
        trail_y[entry] = position.y;
    }
}

// Changes this walker's own entry alone. Unlike place_walker, it leaves the rest of the trail
// behind the walker as it was.
void place_walker_at_pixel(Walker walker, int x, int y) {
    place_at_pixel(trail_x[trail_entry(walker)], trail_y[trail_entry(walker)], {x, y});
}

// Any number will do here, since direction_from brings it into range. The walker turns on the
// spot, with its movement left as it was.
void turn_walker(Walker walker, int facing) {
    trail_dir[trail_entry(walker)] = direction_from(facing);
}

void set_walker_pose(Walker walker, Pose pose) {
    walker_frame[walker] = pose * frames_a_pose;
}

void set_walker_speed(Walker walker, Clamped<0, tile_size> speed) {
    walker_speed[walker] = speed;
}

void set_walker_height(Clamped<0, walker_count - 1> walker, int height) {
    trail_z[trail_entry(walker)] = height;
}

// Whether the party is riding counts for every walker, as the vehicle changes what blocks the way.
bool walker_meets_wall(Walker walker, int facing) {
    return meets_wall(walker_mover(walker), facing, riding());
}

void move_npc(NpcInstance& npc, Index<direction::count> facing, int tiles) {
    npc.dir = facing;
    start_move(npc.xgo, npc.ygo, facing, tiles);
}

// The tile is wrapped or clamped and turned into pixels first, and then placed in the same way as
// a pixel position.
void place_npc(NpcInstance& npc, int x, int y) {
    place_at_pixel(npc.x, npc.y, position_of_tile({x, y}));
}

void place_npc_at_pixel(NpcInstance& npc, int x, int y) {
    place_at_pixel(npc.x, npc.y, {x, y});
}

// The vehicle is the party's, so an NPC is tested as one on foot.
bool npc_meets_wall(NpcInstance& npc, int facing) {
    return meets_wall(npc_mover(npc), facing, false);
}

} // namespace

// The tile commands divide the pixel position and drop the remainder, so a walker or NPC partway
// between two columns counts as being in the left one until it arrives.
const CommandFamily position_commands{
    {Command::move_walker, move_walker},
    {Command::place_walker, place_walker},
    {Command::place_walker_at_pixel, place_walker_at_pixel},
    {Command::walker_tile_x, [](Walker walker) { return walker_mover(walker).x / tile_size; }},
    {Command::walker_tile_y, [](Walker walker) { return walker_mover(walker).y / tile_size; }},
    {Command::walker_pixel_x, [](Walker walker) { return walker_mover(walker).x; }},
    {Command::walker_pixel_y, [](Walker walker) { return walker_mover(walker).y; }},
    {Command::walker_direction, [](Walker walker) { return trail_dir[trail_entry(walker)]; }},
    {Command::turn_walker, turn_walker},
    {Command::walker_pose, [](Walker walker) { return walker_frame[walker] / frames_a_pose; }},
    {Command::set_walker_pose, set_walker_pose},
    {Command::set_walker_speed, set_walker_speed},
    {Command::set_walker_height, set_walker_height},
    {Command::walker_is_moving, [](Walker walker) { return is_moving(walker_mover(walker)); }},
    {Command::walker_meets_wall, walker_meets_wall},
    {Command::leave_vehicle, force_dismount},

    {Command::move_npc, move_npc},
    {Command::place_npc, place_npc},
    {Command::place_npc_at_pixel, place_npc_at_pixel},
    {Command::npc_tile_x, [](NpcInstance& npc) { return npc.x / tile_size; }},
    {Command::npc_tile_y, [](NpcInstance& npc) { return npc.y / tile_size; }},
    {Command::npc_pixel_x, [](NpcInstance& npc) { return npc.x; }},
    {Command::npc_pixel_y, [](NpcInstance& npc) { return npc.y; }},
    {Command::npc_direction, [](NpcInstance& npc) { return npc.dir; }},
    {Command::turn_npc, [](NpcInstance& npc, int facing) { npc.dir = direction_from(facing); }},
    {Command::npc_pose, [](NpcInstance& npc) { return npc.frame / frames_a_pose; }},
    {Command::set_npc_pose, [](NpcInstance& npc, Pose pose) { npc.frame = pose * frames_a_pose; }},
    {Command::npc_is_still, [](NpcInstance& npc) { return !is_moving(npc_mover(npc)); }},
    {Command::npc_is_moving, [](NpcInstance& npc) { return is_moving(npc_mover(npc)); }},
    {Command::npc_meets_wall, npc_meets_wall},
};
