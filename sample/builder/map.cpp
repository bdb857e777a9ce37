/*
 * Builds a game map in memory and packs it into the byte layouts of the game's data. Text rows go
 * through make_map into a grid of cells, and add_npc and add_door then put things on it. map_lumps
 * packs the grid, NPCs and links, while doors_record packs the doors by themselves. All of them
 * only read the Map, so whatever is to be packed must be added first.
 */
#include "builder/map.h"

#include "engine/text.h"
#include "gamedata/game_paths.h"

namespace builder {
namespace {

// Serves the characters that the legend lacks. '7' gives open ground with formation set 7; '0',
// '.' and any unknown character give a plain empty cell.
Cell standard_cell(char character) {
    switch (character) {
    case '#':
        return {{1}, all_walls};
    case 'a':
        return {{2}, bits_of(pass_bit::vehicle_a)};
    case 'b':
        return {{3}, bits_of(pass_bit::vehicle_b)};
    case '!':
        return {{4}, bits_of(pass_bit::harm)};
    case '^':
        return {{5}, bits_of(pass_bit::overhead)};
    default:
        return {.formation_set = character >= '1' && character <= '9' ? character - '0' : 0};
    }
}

// value_of(cell, layer) picks the number to store, of which only the low 8 bits are kept. A 20 by
// 15 map gives the two size words and then 300 bytes for each layer.
template <typename Value>
Bytes layers_lump(const Map& map, int layers, Value value_of) {
    Bytes bytes;
    append_words(bytes, {map.width, map.height});
    // The layer is the outer loop because the whole of one layer, row by row, comes before the
    // next.
    for (int layer = 0; layer < layers; ++layer)
        for (const Cell& cell : map.cells)
            bytes.push_back(static_cast<std::uint8_t>(value_of(cell, layer)));
    return with_bsave_header(bytes);
}

// Doors, links and placements are stored field by field: word 0 of every row, then word 1, ...
Bytes in_runs(std::vector<std::vector<int>> rows, int count, const std::vector<int>& unused) {
    // Evens out the number of rows first: missing ones become copies of `unused`, and those past
    // `count` are dropped. Each row needs as many fields as `unused`. Rows {1, 2} and {3, 4} with
    // count 3 and unused {0, 0} come out as 1 3 0 2 4 0.
    rows.resize(count, unused);
    Bytes bytes;
    for (std::size_t field = 0; field < unused.size(); ++field)
        for (const std::vector<int>& row : rows)
            append_word(bytes, row[field]);
    return bytes;
}

Bytes placements_lump(const Map& map) {
    std::vector<std::vector<int>> rows;
    // The definition's number is stored one higher, so that an NPC of definition 0 differs from
    // the all-zero unused rows. Definition 0 at (3, 4) becomes 3, 5, 1, its direction and 0.
    for (const NpcPlacement& npc : map.npcs)
        rows.push_back({npc.x, npc.y + 1, npc.kind + 1, npc.dir, 0});
    return with_bsave_header(in_runs(rows, npc_instance_count, {0, 0, 0, 0, 0}));
}

Bytes links_lump(const Map& map) {
    std::vector<std::vector<int>> rows;
    for (const DoorLink& link : map.links)
        rows.push_back({link.source, link.destination, link.destination_map, link.condition1,
                        link.condition2});
    // Unused rows have source -1, since 0 is the number of the first door.
    return with_bsave_header(in_runs(rows, 200, {-1, 0, 0, 0, 0}));
}

Bytes definitions_lump(const Map& map) {
    Bytes bytes;
    // Writes a fixed number of definitions, however many the map's NPCs use. The order of the
    // words below is the file's order.
    for (int number = 0; number < npc_definition_count; ++number) {
        const NpcDefinition& kind = map.npc_kinds[number];
        append_words(bytes, {kind.picture, kind.palette, static_cast<int>(kind.move_type),
                             kind.speed, kind.text_box, static_cast<int>(kind.facing), kind.item,
                             static_cast<int>(kind.push), static_cast<int>(kind.activation),
                             kind.condition1, kind.condition2, kind.one_time_tag, kind.script,
                             kind.script_argument, kind.vehicle});
    }
    return with_bsave_header(bytes);
}

} // namespace

// The cells start as open ground and match this size. Changing width or height afterwards without
// rebuilding the cells breaks at().
Map::Map(int tiles_across, int tiles_down)
    : width(tiles_across), height(tiles_down), cells(tiles_across * tiles_down) {}

// Rows lie one after another: (3, 2) on a map 20 wide is index 43. An index outside the cells
// throws, but x must stay below the width, as a larger one reaches into the next row.
Cell& Map::at(int x, int y) {
    return cells.at(y * width + x);
}

const Cell& Map::at(int x, int y) const {
    return cells.at(y * width + x);
}

int Map::add_npc(const NpcDefinition& kind, int x, int y, int dir) {
    npcs.push_back({npc_kinds.add(kind), x, y, dir});
    return static_cast<int>(npcs.size()) - 1;
}

// The stored y is one more than the tile given. The exists bit tells a door from the zeroed rows
// that doors_record adds.
int Map::add_door(int x, int y) {
    doors.push_back({x, y + 1, bits_of(door_bit::exists)});
    return static_cast<int>(doors.size()) - 1;
}

// The first row sets the width, so an empty list of rows throws.
Map make_map(const std::vector<std::string>& rows, const Legend& legend) {
    Map map(text_length(rows.at(0)), static_cast<int>(rows.size()));
    for (int y = 0; y < map.height; ++y) {
        for (int x = 0; x < map.width; ++x) {
            // A row shorter than the first throws here, and characters beyond the first row's
            // length are ignored.
            const char character = rows[y].at(x);
            const auto found = legend.find(character);
            // The legend is asked first and can thus give '#' or a digit another meaning.
            map.at(x, y) = found != legend.end() ? found->second : standard_cell(character);
        }
    }
    return map;
}

std::map<std::string, Bytes> map_lumps(const Map& map) {
    std::map<std::string, Bytes> lumps;
    const auto put = [&lumps](std::string_view letter, Bytes bytes) {
        lumps.emplace(letter, std::move(bytes));
    };
    put(map_lump::tiles, layers_lump(map, tile_layer_count, [](const Cell& cell, int layer) {
            return cell.tiles[layer];
        }));
    put(map_lump::passability,
        layers_lump(map, 1, [](const Cell& cell, int) { return cell.pass; }));
    put(map_lump::foes,
        layers_lump(map, 1, [](const Cell& cell, int) { return cell.formation_set; }));
    put(map_lump::npc_placements, placements_lump(map));
    put(map_lump::npc_definitions, definitions_lump(map));
    put(map_lump::door_links, links_lump(map));
    // The map's name, general words and doors are not among these lumps.
    return lumps;
}

Bytes doors_record(const Map& map) {
    std::vector<std::vector<int>> rows;
    for (const Door& door : map.doors)
        rows.push_back({door.x, door.y, door.flags});
    // Unlike the lumps above, this record has no BSAVE header. Doors past the hundredth are
    // dropped.
    return in_runs(rows, 100, {0, 0, 0});
}

} // namespace builder
