// A map with all that stands on it. Positions are in tiles.
#pragma once

#include "builder/bytes.h"
#include "builder/table.h"
#include "gamedata/doors.h"
#include "gamedata/maps.h"
#include "gamedata/npcs.h"
#include "gamedata/walkers.h"

#include <map>
#include <vector>

namespace builder {

constexpr int all_walls =
    bits_of(pass_bit::north_wall, pass_bit::east_wall, pass_bit::south_wall, pass_bit::west_wall);

struct Cell {
    std::array<int, tile_layer_count> tiles{};
    int pass = 0;          // bits_of(pass_bit::...)
    int formation_set = 0; // of its random battles
};

struct NpcPlacement {
    int kind = 0; // the definition's number
    int x = 0, y = 0;
    int dir = direction::down;
};

struct Map {
    explicit Map(int tiles_across = 20, int tiles_down = 15);

    Cell& at(int x, int y);
    const Cell& at(int x, int y) const;

    // A definition of its own and one instance of it. Gives the instance's number.
    int add_npc(const NpcDefinition& kind, int x, int y, int dir = direction::down);
    // On the tile where the party stands to use it. Gives the door's number.
    int add_door(int x, int y);

    std::string name;
    int width, height;
    std::vector<Cell> cells;
    std::array<int, 22>
        general{}; // by gmap_word; at first silent and cropped, with one layer shown
    Table<NpcDefinition> npc_kinds;
    std::vector<NpcPlacement> npcs;
    std::vector<Door> doors;
    std::vector<DoorLink> links;
};

// A map drawn as text, a character to a tile. Beside those of the legend:
//
//     .  open ground (tile 0)     #  walled on all sides (tile 1)
//     a  b  the vehicle bits (tiles 2 and 3)     !  harmful (tile 4)     ^  overhead (tile 5)
//     1..9  open ground with that formation set
using Legend = std::map<char, Cell>;
Map make_map(const std::vector<std::string>& rows, const Legend& legend = {});

// The map's own lumps by their letter, and its record of ".dox".
std::map<std::string, Bytes> map_lumps(const Map& map);
Bytes doors_record(const Map& map);

} // namespace builder
