// Commands for the current map: its cells, its tileset and its kept states.
#include "commands/families.h"
#include "gamedata/general.h"
#include "gamedata/map_states.h"
#include "gamedata/maps.h"
#include "rules/walkabouts.h"
#include "world/map_entry.h"
#include "world/movement.h"

namespace {

using Layer = Clamped<0, tile_layer_count - 1>;
using Pattern = Index<tile_animation_count>;

// One below the first numbered slot, so a single StateSlot argument can name either the map's own
// state or one of slots 0 to script_map_state_count - 1.
constexpr int own_state = -1;
using StateSlot = Within<own_state, script_map_state_count - 1>;

// Pulls a position outside the map onto its edge, so the reads and writes that go through here
// stay inside the map data. On a map 20 cells wide, x = 25 becomes 19 and x = -3 becomes 0.
Point nearest_cell(int x, int y) {
    return {clampvalue(x, 0, map_tiles.width - 1), clampvalue(y, 0, map_tiles.height - 1)};
}

int tile_at(int x, int y, Layer layer) {
    const Point cell = nearest_cell(x, y);
    return mapbyteread(cell.x, cell.y, layer, map_tiles);
}

void set_tile_at(int x, int y, NearestByte tile, Layer layer) {
    const Point cell = nearest_cell(x, y);
    mapbytewrite(cell.x, cell.y, tile, layer, map_tiles);
}

void set_passability_at(int x, int y, NearestByte passability) {
    const Point cell = nearest_cell(x, y);
    mapbytewrite(cell.x, cell.y, passability, 0, map_pass);
}

// A negative number brings back the tileset that the map itself names in gmap, and one past the
// last tileset changes nothing.
void change_tileset(int tileset) {
    if (tileset > gen[gen_word::last_tileset])
        return;
    tilesetacquire(map_tileset, tileset >= 0 ? tileset : gmap[gmap_word::tileset]);
    load_backdrop(); // the tileset came in through its page
}

int animation_offset(Pattern pattern) {
    return map_tileset->states[pattern].offset;
}

// The remainder wraps an offset at the end of the tileset, so an offset of exactly
// tileset_tile_count is stored as 0.
void set_animation_offset(Pattern pattern, int offset) {
    map_tileset->states[pattern].offset = offset % tileset_tile_count;
}

// Numbers from tileset_tile_count upwards stand for animated tiles, in one run of
// animated_range_length for each pattern. The tile at tileset_tile_count + animated_range_length +
// 3 is therefore place 3 of pattern 1, and the result is that pattern's start tile plus 3.
int unanimated_tile(int tile) {
    if (tile < tileset_tile_count)
        return tile;
    const int pattern = (tile - tileset_tile_count) / animated_range_length;
    const int place = (tile - tileset_tile_count) % animated_range_length;
    // Has to come before the lookup below, which would otherwise read past the last pattern's
    // program.
    if (pattern >= tile_animation_count)
        return 0;
    return map_tileset->programs[pattern][tile_anim_word::start_tile] + place;
}

// NPC definitions that have just been loaded have no pictures yet.
void fetch_npc_pictures(int parts) {
    if ((parts & map_part::npc_definitions) != 0)
        load_npc_sprites();
}

// The map's own state is filed under the number of the current map, and a script's state under the
// slot it chose. The two go to different stores, so map 2 and slot 2 do not collide.
void store_map_state(int parts, StateSlot slot) {
    if (slot == own_state)
        savemapstate(current_map, parts, own_map_state);
    else
        savemapstate(slot, parts, script_map_state);
}

// NPCs come back shown or hidden as they were stored, whatever the tags say by now.
void restore_map_state(int parts, StateSlot slot) {
    if (slot == own_state)
        loadmapstate(current_map, parts, own_map_state);
    else
        loadmapstate(slot, parts, script_map_state, true);
    // Has to follow the load, since it is the definitions just brought in that need pictures. It
    // does nothing when parts leaves the definitions out.
    fetch_npc_pictures(parts);
}

void reload_map_parts(int parts) {
    load_map_parts(current_map, parts);
    fetch_npc_pictures(parts);
}

} // namespace

const CommandFamily map_commands{
    {Command::map_number, [] { return current_map; }},
    {Command::map_columns, [] { return map_tiles.width; }},
    {Command::map_rows, [] { return map_tiles.height; }},
    {Command::tile_at, tile_at},
    {Command::set_tile_at, set_tile_at},
    {Command::passability_at, [](int x, int y) { return passability_at(nearest_cell(x, y)); }},
    {Command::set_passability_at, set_passability_at},
    {Command::change_tileset, change_tileset},
    {Command::animation_offset, animation_offset},
    {Command::set_animation_offset, set_animation_offset},
    {Command::unanimated_tile, unanimated_tile},
    {Command::store_map_state, store_map_state},
    {Command::restore_map_state, restore_map_state},
    {Command::reload_map_parts, reload_map_parts},
    {Command::discard_map_state, [](int parts) { deletemapstate(current_map, parts); }},
};
