// The geometry of walking on the current map, for walkers and NPCs alike.
#pragma once

#include "gamedata/npcs.h"

struct Point {
    int x = 0, y = 0;
    friend bool operator==(const Point&, const Point&) = default;
};

// A position and its pending move, in pixels.
struct Mover {
    int x = 0, y = 0, xgo = 0, ygo = 0;
};

Mover walker_mover(int walker);
Mover npc_mover(const NpcInstance& npc);
bool is_moving(const Mover& mover);
void stop_walker(int walker);
void stop_npc(NpcInstance& npc);

Point leader_position();
Point leader_tile();
Point tile_of(Point position);
bool tile_on_map(Point tile);
int passability_at(Point tile);

bool map_wraps();
Point map_size_in_pixels();
// The sign of the way to go for that distance along one axis, which on a wrapping map may lead over
// the edge.
int shortest_way(int distance, int map_size);

// A pending move is at a tile boundary when a step is about to start.
bool at_tile_boundary(int pending);
bool starts_step(const Mover& mover);

// Sets the pending move of one axis to walk that many tiles. Any other direction does nothing.
void start_move(int& xgo, int& ygo, int facing, int tiles = 1);
// Moves one axis by a frame's worth of its pending move. False when there was none.
bool advance_move(int& position, int& pending, int speed);

int turned(int facing, int quarter_turns); // clockwise
int opposite(int facing);
int next_walk_frame(int frame);

// A unit is the size of a tile in the caller's coordinates: 1 or tile_size.
void move_point_by_dir(int& x, int& y, int facing, int distance);
void move_and_wrap(int& x, int& y, int facing, int distance, int unit);
void wrap_position(int& x, int& y, int width, int height);
void wrap_or_clamp_position(int& x, int& y, int unit);

// Keeps a mover on the map. True when it ran into the edge, which ends its move.
bool wrap_or_crop_move(int& x, int& y, int& xgo, int& ygo);

// Cancels a step from that tile which a wall, or the ridden vehicle's rule, forbids.
bool move_blocked_by_wall(int tile_x, int tile_y, int& xgo, int& ygo, bool in_vehicle);

// The two are heading for the same tile, or stand on it.
bool same_tile(const Mover& a, const Mover& b);
bool within_tile_reach(Point a, Point b);

bool vehicle_passable(int rule, int passability, bool fallback);
