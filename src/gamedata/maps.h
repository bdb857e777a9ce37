// The current map: its general data, tiles, passability and tileset.
#pragma once

#include "engine/tile_map.h"

#include <memory>
#include <string>
#include <vector>

inline int current_map = 0;

// The map's record of ".map". It never has fewer words than are named here.
inline std::vector<int> gmap(23);

namespace gmap_word {
constexpr int tileset = 0;
constexpr int music = 1; // song + 1, or a map_music value
constexpr int minimap_allowed = 2;
constexpr int saving_allowed = 3;
constexpr int name_frames = 4; // how long the map's name is shown
constexpr int edge_mode = 5;
constexpr int edge_tile = 6;
constexpr int autorun_script = 7;
constexpr int autorun_argument = 8;
constexpr int harm_damage = 9;
constexpr int harm_flash = 10;  // a colour; 0: none
constexpr int foot_offset = 11; // pixels added to the y of everyone drawn
constexpr int after_battle_script = 12;
constexpr int instead_of_battle_script = 13;
constexpr int each_step_script = 14;
constexpr int on_key_script = 15;
constexpr int draw_order = 16;
constexpr int npc_state = 17; // this and the next: a map_memory value
constexpr int tile_state = 18;
constexpr int layer_bits = 19; // bit 0: layer 1 is shown; bit 1: layer 2
constexpr int last_scriptable = 19;
constexpr int save_offset_x = 20; // in tiles; saved positions are relative to it
constexpr int save_offset_y = 21;
} // namespace gmap_word

namespace map_music {
constexpr int keep = -1;
constexpr int silence = 0;
} // namespace map_music

namespace edge_mode {
constexpr int crop = 0;
constexpr int wrap = 1;
constexpr int edge_tile = 2;
} // namespace edge_mode

namespace draw_order {
constexpr int heroes_under_npcs = 1;
} // namespace draw_order

namespace map_memory {
constexpr int kept = 1;     // saved when the party leaves
constexpr int reloaded = 2; // and above: always read from the game, whatever was saved
} // namespace map_memory

inline TileMap map_tiles;
inline TileMap map_pass;

// A tile-map file is a BSAVE header, the width and the height, and from here on a byte a cell.
constexpr int first_tile_map_cell = 11;

// A lump that is missing or damaged gives a blank map of 1 x 1, so sizes are safe to divide by.
void loadtilemap(const std::string& file, TileMap& map, int layers);
// Whether both files exist and give the same width and height.
bool tilemap_sizes_match(const std::string& first, const std::string& second);
void savetilemap(const std::string& file, const TileMap& map, int layers);
void newtilemap(TileMap& map, int width, int height, int layers);

using TilesetRef = std::shared_ptr<TilesetRecord>;
inline TilesetRef map_tileset; // set from the first map entry on

// Loading another tileset goes through page 3, and so overwrites a backdrop.
void tilesetacquire(TilesetRef& tileset, int number);
void tilesetrelease(TilesetRef& tileset);
void tileanimload(int tileset, TileAnimPrograms& programs);
bool tileanimsave(int tileset, const TileAnimPrograms& programs);

// The map screen's backdrop, and the scratch page of tilesets.
constexpr int backdrop_page = 3;

// Loads the text box's backdrop or else the scripts', if either is set.
void load_backdrop();

bool game_has_map(int map);

// A map's record of ".map", sized as gmap is.
std::vector<int> read_map_general(int map);

// Sets up the tileset, the backdrop and the edge mode that gmap asks for.
void apply_map_general();

// The parts of a map, from the game into the current map's arrays.
void load_map_general(int map); // also applies it
void load_map_npc_locations(int map);
void load_map_npc_definitions(int map);
void load_map_tiles(int map);
void load_map_passability(int map);
