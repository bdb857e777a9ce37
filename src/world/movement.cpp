/*
 * Does the arithmetic of moving over the tile map, for walkers and NPCs alike. A move is a pending
 * distance on each axis, xgo and ygo, which is positive for left and up and is subtracted from the
 * position. start_move sets it, move_blocked_by_wall clears it where a wall bars the way,
 * advance_move works it off, and wrap_or_crop_move keeps the result on the map. Whether the map
 * wraps decides how its edges are treated.
 */
#include "world/movement.h"

#include "gamedata/maps.h"
#include "gamedata/vehicles.h"
#include "gamedata/walkers.h"

namespace {

// What lies off the map counts as a tile with walls on its four sides, so a step over the edge is
// barred.
constexpr int walled_all_round = 0b1111;

bool keep_axis_on_map(int& position, int& pending, int size) {
    if (map_wraps()) {
        position = wrap_into(position, size);
        return false;
    }
    const int kept = clampvalue(position, 0, size - tile_size);
    if (kept == position)
        return false;
    position = kept;
    pending = 0;
    return true;
}

bool way_is_barred(Point from, int facing, bool in_vehicle) {
    Point to = from;
    move_and_wrap(to.x, to.y, facing, 1, 1);
    const int there = tile_on_map(to) ? passability_at(to) : walled_all_round;
    // A wall bars the way from either side: as this tile's bit for facing, or the next tile's bit
    // for the opposite way.
    return has_bit(passability_at(from), facing) || has_bit(there, opposite(facing)) ||
           (in_vehicle && vehicle_passable(vehicle_state[vehicle_word::blocked_by], there, false));
}

Point destination_tile(const Mover& mover) {
    // Looks one tile ahead at most: with tiles of 20 pixels, x 40 and xgo -60 give 60, which is
    // tile 3.
    return tile_of({mover.x - clampvalue(mover.xgo, -tile_size, tile_size),
                    mover.y - clampvalue(mover.ygo, -tile_size, tile_size)});
}

bool axis_within_reach(int difference, int size) {
    // Folding by one tile less than the map brings its first and last tiles together.
    if (map_wraps() && size > tile_size)
        difference %= size - tile_size;
    return in_range(difference, -tile_size, tile_size);
}

} // namespace

Mover walker_mover(int walker) {
    const int entry = trail_entry(walker);
    return {trail_x[entry], trail_y[entry], walker_xgo[walker], walker_ygo[walker]};
}

Mover npc_mover(const NpcInstance& npc) {
    return {npc.x, npc.y, npc.xgo, npc.ygo};
}

bool is_moving(const Mover& mover) {
    return mover.xgo != 0 || mover.ygo != 0;
}

void stop_walker(int walker) {
    walker_xgo[walker] = 0;
    walker_ygo[walker] = 0;
}

void stop_npc(NpcInstance& npc) {
    npc.xgo = 0;
    npc.ygo = 0;
}

Point leader_position() {
    return {trail_x[leader], trail_y[leader]};
}

Point leader_tile() {
    return tile_of(leader_position());
}

Point tile_of(Point position) {
    return {position.x / tile_size, position.y / tile_size};
}

bool tile_on_map(Point tile) {
    return is_index(tile.x, map_tiles.width) && is_index(tile.y, map_tiles.height);
}

int passability_at(Point tile) {
    return mapbyteread(tile.x, tile.y, 0, map_pass);
}

bool map_wraps() {
    return gmap[gmap_word::edge_mode] == edge_mode::wrap;
}

Point map_size_in_pixels() {
    return {map_tiles.width * tile_size, map_tiles.height * tile_size};
}

int shortest_way(int distance, int map_size) {
    // Past half the map the way over the edge is shorter: on a wrapping map 200 wide, distance 150
    // gives -1.
    const bool over_edge = map_wraps() && !in_range(distance, -map_size / 2, map_size / 2);
    return over_edge ? -sign_of(distance) : sign_of(distance);
}

bool at_tile_boundary(int pending) {
    return pending != 0 && pending % tile_size == 0;
}

bool starts_step(const Mover& mover) {
    return at_tile_boundary(mover.xgo) || at_tile_boundary(mover.ygo);
}

void start_move(int& xgo, int& ygo, int facing, int tiles) {
    if (facing == direction::up || facing == direction::down)
        ygo = 0;
    else if (facing == direction::left || facing == direction::right)
        xgo = 0;
    // Negated because pending is subtracted from the position: one tile up with tiles of 20 makes
    // ygo 20. The other axis keeps what it had.
    move_point_by_dir(xgo, ygo, facing, -tiles * tile_size);
}

bool advance_move(int& position, int& pending, int speed) {
    if (pending == 0)
        return false;
    // The speed should divide the distance: 20 at speed 5 ends after 4 calls, while a step past 0
    // would flip the sign and turn the move back.
    const int change = sign_of(pending) * speed;
    position -= change;
    pending -= change;
    return true;
}

int turned(int facing, int quarter_turns) {
    return wrap_into(facing + quarter_turns, direction::count);
}

int opposite(int facing) {
    return turned(facing, 2);
}

int next_walk_frame(int frame) {
    return wrap_into(frame + 1, walk_frame_count);
}

void move_point_by_dir(int& x, int& y, int facing, int distance) {
    if (facing == direction::up)
        y -= distance;
    else if (facing == direction::right)
        x += distance;
    else if (facing == direction::down)
        y += distance;
    else if (facing == direction::left)
        x -= distance;
}

void move_and_wrap(int& x, int& y, int facing, int distance, int unit) {
    // On a map that does not wrap the result may lie off the map, which way_is_barred relies on.
    move_point_by_dir(x, y, facing, distance);
    if (map_wraps())
        wrap_or_clamp_position(x, y, unit);
}

void wrap_position(int& x, int& y, int width, int height) {
    x = wrap_into(x, width);
    y = wrap_into(y, height);
}

// unit is 1 for tile coordinates and tile_size for pixels.
void wrap_or_clamp_position(int& x, int& y, int unit) {
    if (map_wraps()) {
        wrap_position(x, y, map_tiles.width * unit, map_tiles.height * unit);
        return;
    }
    x = clampvalue(x, 0, (map_tiles.width - 1) * unit);
    y = clampvalue(y, 0, (map_tiles.height - 1) * unit);
}

bool wrap_or_crop_move(int& x, int& y, int& xgo, int& ygo) {
    const Point size = map_size_in_pixels();
    // Both axes are handled before the results are joined, as a direct || would skip the second
    // after a crop on the first.
    const bool cropped_x = keep_axis_on_map(x, xgo, size.x);
    const bool cropped_y = keep_axis_on_map(y, ygo, size.y);
    return cropped_x || cropped_y;
}

bool move_blocked_by_wall(int tile_x, int tile_y, int& xgo, int& ygo, bool in_vehicle) {
    const auto stop_if_barred = [&](int& pending, int when_positive, int when_negative) {
        const int facing = pending > 0 ? when_positive : when_negative;
        // Walls are tested only with whole tiles left to go, so a step under way is not cut short.
        if (!at_tile_boundary(pending) || !way_is_barred({tile_x, tile_y}, facing, in_vehicle))
            return false;
        pending = 0;
        return true;
    };
    const bool stopped_y = stop_if_barred(ygo, direction::up, direction::down);
    const bool stopped_x = stop_if_barred(xgo, direction::left, direction::right);
    return stopped_x || stopped_y;
}

bool same_tile(const Mover& a, const Mover& b) {
    // Destinations are compared, so two movers heading for one tile meet before they arrive. On a
    // wrapping map 10 tiles wide, columns 10 and 0 count as one.
    const Point first = destination_tile(a);
    const Point second = destination_tile(b);
    if (!map_wraps())
        return first == second;
    return wrap_into(first.x - second.x, map_tiles.width) == 0 &&
           wrap_into(first.y - second.y, map_tiles.height) == 0;
}

bool within_tile_reach(Point a, Point b) {
    const Point size = map_size_in_pixels();
    return axis_within_reach(a.x - b.x, size.x) && axis_within_reach(a.y - b.y, size.y);
}

bool vehicle_passable(int rule, int passability, bool fallback) {
    const bool a = has_bit(passability, pass_bit::vehicle_a);
    const bool b = has_bit(passability, pass_bit::vehicle_b);
    switch (rule) {
    case pass_rule::a:
        return a;
    case pass_rule::b:
        return b;
    case pass_rule::a_and_b:
        return a && b;
    case pass_rule::a_or_b:
        return a || b;
    case pass_rule::not_a:
        return !a;
    case pass_rule::not_b:
        return !b;
    case pass_rule::neither:
        return !a && !b;
    case pass_rule::always:
        return true;
    default:
        // way_is_barred passes false, so that an unknown rule bars nothing.
        return fallback;
    }
}
