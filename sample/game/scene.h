// Painting a map from a plan, a character to a tile. Its three layers are painted as whole pictures
// and then cut up, and the tiles that differ become the map's own tileset.
#pragma once

#include "game/art.h"

namespace sample {

namespace layer {
constexpr int ground = 0;
constexpr int things = 1;
constexpr int above = 2; // over the people
} // namespace layer

struct Scene {
    explicit Scene(std::vector<std::string> rows);

    std::vector<std::string> plan;
    Map map;
    std::array<Image, tile_layer_count> layers;
    Tileset tileset;
    int animations = 0;
};

// `marks` are the characters of the plan that a step applies to.
using Marks = std::string_view;
constexpr Marks everywhere;

// One of the piece's frames, with its bottom left corner on each tile.
void paint(Scene& scene, Marks marks, const std::string& piece, int on_layer = layer::ground);
// With edges all round the marked area.
void paint_patch(Scene& scene, Marks marks, const std::string& patch, int on_layer = layer::ground);
// A piece of four frames.
void animate(Scene& scene, Marks marks, const std::string& piece, int on_layer = layer::ground);
// Something solid, with its bottom left corner on each tile. People pass behind its top rows.
void stand(Scene& scene, Marks marks, const std::string& piece, int rows_above = 0);

void add_pass_bits(Scene& scene, Marks marks, int bits);
// Walled in along its banks, so that a boat can move about on it.
void make_water(Scene& scene, Marks marks);
void add_foes(Scene& scene, Marks marks, int set);

// Puts the map and its tileset into the game.
Map& finish(Scene& scene, int number, const std::string& name, int music);

// Doors in both directions.
void connect(const Spot& a, const Spot& b);

} // namespace sample
