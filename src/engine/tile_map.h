// Tile maps: their cells, the map that is bound for reading, and drawing its layers. A cell
// outside the map reads as 0 and is not written.
#pragma once

#include "engine/tileset.h"

#include <cstdint>
#include <vector>

constexpr int tile_layer_count = 3;

struct TileMap {
    int width = 0, height = 0;       // in tiles
    std::vector<std::uint8_t> cells; // layer after layer, row by row
};

// The bits of a passability map's cell.
namespace pass_bit {
constexpr int north_wall = 0; // the wall in direction d is bit d
constexpr int east_wall = 1;
constexpr int south_wall = 2;
constexpr int west_wall = 3;
constexpr int vehicle_a = 4;
constexpr int vehicle_b = 5;
constexpr int harm = 6;
constexpr int overhead = 7;
} // namespace pass_bit

int mapbyteread(int x, int y, int layer, const TileMap& map);
void mapbytewrite(int x, int y, int value, int layer, TileMap& map);

// Both maps are used in place and addressed with the size of the first. `top` and `bottom` are
// the screen rows left undrawn.
void mapbind(TileMap& tiles, TileMap& pass, int top = 0, int bottom = 0);

int maptileread(int x, int y, int layer);
void maptilewrite(int x, int y, int layer, int value);
int mappassread(int x, int y);
void mappasswrite(int x, int y, int value);

// What is drawn outside the map: a tile number, or the map again.
constexpr int map_edge_wraps = -1;
void mapedgeset(int mode);

enum class Overhead { included, left_out, only };

constexpr int no_tile = -1;
int maptilelookup(int x, int y, int layer, Overhead overhead);

// (x, y) is the map pixel at the screen's top-left corner.
void mapdraw(int x, int y, int layer, Overhead overhead, const TilesetRecord& tileset, int page,
             bool transparent);
void mapdrawlayer(int x, int y, int layer, Overhead overhead, const SpriteFrame& tiles, int page,
                  bool transparent);
void mapanimset(int first_start, int second_start);

// The whole map as one picture, `zoom` pixels to a tile. Returns the zoom used.
constexpr int minimap_zoom_to_fit = -1;
int minimapbuild(SpriteFrame& picture, const TileMap& map, const TilesetRecord& tileset, int zoom);
