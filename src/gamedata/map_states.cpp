/*
 * Saves the current map's changeable parts to temporary files and brings them back. The table
 * state_parts ties each part's bit to a file suffix, a saver, a loader and a loader from the
 * game's own map; saving, loading and deleting loop over it and pick parts by bit. Savers and
 * loaders work on the global arrays of the current map, whichever number the file carries.
 */
#include "gamedata/map_states.h"

#include "engine/debug_log.h"
#include "engine/temp_folder.h"
#include "engine/text.h"
#include "gamedata/game_paths.h"
#include "gamedata/lump_bytes.h"
#include "gamedata/maps.h"
#include "gamedata/npcs.h"

#include <array>

namespace {

// Has to match what transfer_instances walks for one NPC: seven named values, which leaves two for
// npc.extra.
constexpr int npc_instance_ints = 9;

// The files of general data and NPCs hold whole ints, of four bytes each, lowest byte first.
void write_ints(const std::string& file, const std::vector<int>& ints) {
    Bytes bytes(4 * ints.size());
    // Byte i belongs to int i / 4 and is its (i % 4)th from the bottom, so 258 is stored as 2, 1,
    // 0, 0. Negative values survive too: -1 becomes four bytes of 255, which read_ints joins into
    // -1 again.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = static_cast<std::uint8_t>(ints[i / 4] >> 8 * (i % 4));
    if (!filewriteall(file, bytes))
        debuglogwrite("couldn't save " + file);
}

std::vector<int> read_ints(const std::string& file, int count) {
    // Bytes that a short file lacks come back as 0, so the result has `count` ints whatever the
    // file's length.
    const Bytes bytes = read_bytes(file, 0, 4 * count);
    std::vector<int> ints(count);
    for (std::size_t i = 0; i < bytes.size(); ++i)
        ints[i / 4] |= bytes[i] << 8 * (i % 4);
    return ints;
}

void transfer_instances(WordCursor cursor) {
    for (NpcInstance& npc : npc_instances) {
        cursor.values(npc.x, npc.y, npc.xgo, npc.ygo, npc.id, npc.dir, npc.frame);
        cursor.run(npc.extra);
    }
}

void transfer_definitions(WordCursor cursor) {
    for (NpcDefinition& kind : npc_definitions)
        transfer_npc_definition(cursor, kind);
}

void savemapstategmap(const std::string& file) {
    write_ints(file, gmap);
}

void loadmapstategmap(const std::string& file) {
    // The count is taken from gmap before it is replaced, so its size stays the same and the
    // gmap_word indexes remain valid.
    gmap = read_ints(file, std::ssize(gmap));
    apply_map_general();
}

void savemapstatenpcs(const std::string& file) {
    std::vector<int> ints(npc_instance_count * npc_instance_ints);
    transfer_instances({ints, Transfer::write});
    write_ints(file, ints);
}

void loadmapstatenpcs(const std::string& file) {
    std::vector<int> ints = read_ints(file, npc_instance_count * npc_instance_ints);
    transfer_instances({ints, Transfer::read});
    drop_invalid_npcs(npc_instances);
}

void savemapstatenpcdefs(const std::string& file) {
    // npc_field::count must cover every word that transfer_npc_definition passes over, as the
    // definitions lie back to back.
    std::vector<int> ints(npc_definition_count * npc_field::count);
    transfer_definitions({ints, Transfer::write});
    write_ints(file, ints);
}

void loadmapstatenpcdefs(const std::string& file) {
    std::vector<int> ints = read_ints(file, npc_definition_count * npc_field::count);
    transfer_definitions({ints, Transfer::read});
}

void savemapstatetiles(const std::string& file) {
    savetilemap(file, map_tiles, tile_layer_count);
}

void loadmapstatetiles(const std::string& file) {
    loadtilemap(file, map_tiles, tile_layer_count);
}

void savemapstatepass(const std::string& file) {
    savetilemap(file, map_pass, 1);
}

void loadmapstatepass(const std::string& file) {
    loadtilemap(file, map_pass, 1);
}

struct StatePart {
    int bit;
    const char* suffix;
    void (*save)(const std::string& file);
    void (*load)(const std::string& file);
    // Used when the part has no usable file; unlike `load`, it takes a map number and not a file
    // name.
    void (*load_from_game)(int map);
    std::string_view sized_as; // the map's lump whose width and height the file must have
};

// Loading follows this order. Suffixes must differ from each other, since the parts of one state
// share a stem, and must end in ".tmp", or purgemapstates won't find the files. The first three
// parts leave sized_as empty and are accepted if their file exists.
constexpr std::array<StatePart, 5> state_parts{{
    {map_part::general, "_map.tmp", savemapstategmap, loadmapstategmap, load_map_general},
    {map_part::npc_instances, "_l.tmp", savemapstatenpcs, loadmapstatenpcs, load_map_npc_locations},
    {map_part::npc_definitions, "_n.tmp", savemapstatenpcdefs, loadmapstatenpcdefs,
     load_map_npc_definitions},
    {map_part::tiles, "_t.tmp", savemapstatetiles, loadmapstatetiles, load_map_tiles,
     map_lump::tiles},
    {map_part::passability, "_p.tmp", savemapstatepass, loadmapstatepass, load_map_passability,
     map_lump::passability},
}};

// Tiles and passability must still have the size of the game's map. If a state was saved at 40 x
// 30 and the map is now 50 x 30, the file is passed over.
bool usable(const StatePart& part, const std::string& file, int map) {
    return part.sized_as.empty() ? fileexists(file)
                                 : tilemap_sizes_match(file, mapfilename(map, part.sized_as));
}

void release_npc_pictures() {
    for (NpcDefinition& kind : npc_definitions) {
        frameunload(kind.frames);
        spritepaletterelease(kind.colours);
    }
}

} // namespace

// Map 5 gives the stem "map5" in the temporary folder, and its tiles then go to "map5_t.tmp".
std::string mapstatestem(int number, std::string_view prefix) {
    return concat(temp_folder, prefix, number);
}

void savemapstate(int number, int parts, std::string_view prefix) {
    // A sum of 5 picks general data (1) and NPC definitions (4).
    for (const StatePart& part : state_parts)
        if (parts & part.bit)
            part.save(mapstatestem(number, prefix) + part.suffix);
}

void loadmapstate(int number, int parts, std::string_view prefix, bool no_fallback) {
    // Decides which map the sizes are compared with and which one fallbacks come from. Slot 3 of
    // the scripts has nothing to do with map 3, so the current map stands in for it.
    const int map = prefix == own_map_state ? number : current_map;
    for (const StatePart& part : state_parts) {
        if (!(parts & part.bit))
            continue;
        const std::string file = mapstatestem(number, prefix) + part.suffix;
        if (usable(part, file, map))
            part.load(file);
        else if (!no_fallback)
            part.load_from_game(map);
    }
    // Pictures and palettes held by the definitions are let go, as they may belong to the pictures
    // used before the load. This happens even when no_fallback left the definitions alone.
    if (parts & map_part::npc_definitions)
        release_npc_pictures();
}

// Deletes states numbered by map; the scripts' slots keep their files.
void deletemapstate(int map, int parts) {
    for (const StatePart& part : state_parts)
        if (parts & part.bit)
            filedeleteifexists(mapstatestem(map, own_map_state) + part.suffix);
}

void purgemapstates() {
    // With an empty folder name the pattern would be a bare "*.tmp" and match files in the working
    // directory.
    if (temp_folder.empty())
        return;
    for (const auto& name : filenamesmatching(temp_folder + "*.tmp", file_attribute::all_files)) {
        // Prefixes are compared in lower case, but the file is deleted under the name as found,
        // which matters where file names are case-sensitive.
        const std::string lower = lowercase(name);
        if (lower.starts_with(own_map_state) || lower.starts_with(script_map_state))
            filedeleteifexists(temp_folder + name);
    }
}
