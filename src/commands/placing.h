// Making places and directions of the numbers that scripts give for them.
#pragma once

#include "engine/tileset.h"
#include "gamedata/walkers.h"
#include "world/movement.h"

#include <cstdlib>

// In pixels, with the tile wrapped or clamped into the map.
inline Point position_of_tile(Point tile) {
    wrap_or_clamp_position(tile.x, tile.y, 1);
    return {tile.x * tile_size, tile.y * tile_size};
}

// The sign is dropped, so -1 is right and not left.
inline int direction_from(int number) {
    return std::abs(number % direction::count);
}
