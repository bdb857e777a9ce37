/*
 * Loads the current map's parts from the game into global arrays, and reads and writes tile maps,
 * tilesets and tile animations. General data come first into gmap, and apply_map_general then
 * derives the tileset, backdrop and edge mode from it, so code that replaces gmap must call that
 * again. Tilesets and backdrops share one page, which fixes the order in which they are loaded.
 */
#include "gamedata/maps.h"

#include "engine/debug_log.h"
#include "engine/pages.h"
#include "engine/records.h"
#include "engine/text.h"
#include "gamedata/game_paths.h"
#include "gamedata/general.h"
#include "gamedata/lump_bytes.h"
#include "gamedata/npcs.h"
#include "gamedata/record_sizes.h"

#include <optional>

namespace {

// A lump that is cut short within its first layer is filled up with zeros, up to this size.
constexpr int max_missing_cells = 100'000;

// Room for 40 words, read and written as two programs in a row.
constexpr int tile_anim_record_bytes = 80;

struct MapSize {
    int width = 0, height = 0;
    bool operator==(const MapSize&) const = default;
};

// Empty when the two words can't be read, which callers tell apart from a stored size.
std::optional<MapSize> stored_size(const std::string& file) {
    std::array<int, 2> words{};
    if (!wordsload(file, bsave_header_bytes, words))
        return std::nullopt;
    return MapSize{words[0], words[1]};
}

// Compares the cells of one layer with those in the file. A 200 x 200 map with 30,000 stored cells
// lacks 10,000 and passes; further layers make the difference negative, which passes too.
bool plausible(MapSize size, std::int64_t stored_cells) {
    return size.width > 0 && size.height > 0 &&
           size.width * size.height - stored_cells <= max_missing_cells;
}

// Map values beyond the tileset's own are animated tiles; anything else is no map value.
int edge_tile() {
    const int tile = gmap[gmap_word::edge_tile];
    return in_range(tile, 0, 255) ? tile : wrap_into(tile, tileset_tile_count);
}

} // namespace

void loadtilemap(const std::string& file, TileMap& map, int layers) {
    File lump(file, FileMode::read);
    const MapSize size = stored_size(file).value_or(MapSize{});
    const std::int64_t stored_cells = lump.size() - first_tile_map_cell;
    if (!plausible(size, stored_cells)) {
        debuglogwrite(lump ? concat("invalid map size ", size.width, 'x', size.height, " in ", file)
                           : "couldn't load " + file);
        newtilemap(map, 1, 1, layers);
        return;
    }

    newtilemap(map, size.width, size.height, layers);
    const std::span cells(map.cells);
    // Three layers of 10 x 10 need 300 cells. With 250 stored, just the first 100 are read and the
    // other two layers stay blank, so a partly stored layer above the first is not shown.
    const bool has_every_layer = stored_cells >= std::ssize(cells);
    lump.seek(first_tile_map_cell);
    lump.read(has_every_layer ? cells : cells.first(cells.size() / layers));
}

bool tilemap_sizes_match(const std::string& first, const std::string& second) {
    const auto size = stored_size(first);
    // The first test is needed because two empty optionals compare equal, and two missing files
    // would otherwise count as a match.
    return size && size == stored_size(second);
}

void savetilemap(const std::string& file, const TileMap& map, int layers) {
    Bytes data = bytes_of_words(std::array{map.width, map.height});
    // The factor of type size_t keeps the product from being worked out in int. The resize below
    // then pads with zeros or trims, so the file has exactly the cells its width, height and layer
    // count call for.
    const std::size_t length = data.size() + std::size_t{1} * layers * map.width * map.height;
    data.insert(data.end(), map.cells.begin(), map.cells.end());
    data.resize(length);
    if (!filewriteall(file, with_bsave_header(data)))
        debuglogwrite("couldn't save " + file);
}

void newtilemap(TileMap& map, int width, int height, int layers) {
    map.width = width;
    map.height = height;
    map.cells.assign(std::size_t{1} * layers * width * height, 0);
}

void tilesetacquire(TilesetRef& tileset, int number) {
    // The same number again costs nothing and leaves the backdrop page as it is.
    if (tileset && tileset->number == number)
        return;
    // A new record is made instead of refilling the old one, since other holders of the shared
    // pointer may still be using that.
    tileset = std::make_shared<TilesetRecord>();
    tileset->number = number;
    pageclear(backdrop_page); // so that a missing lump gives blank tiles
    pageloadfile(game_lump(".til"), number, backdrop_page);
    tilesetfrompage(tileset->tiles, backdrop_page);
    tileanimload(number, tileset->programs);
}

// Gives up this one reference; the record goes when its last holder does.
void tilesetrelease(TilesetRef& tileset) {
    tileset.reset();
}

void tileanimload(int tileset, TileAnimPrograms& programs) {
    File lump(game_lump(".tap"), FileMode::read);
    lump.seek(record_offset(tileset, tile_anim_record_bytes));
    for (TileAnimProgram& program : programs)
        wordsread(lump, program);
}

bool tileanimsave(int tileset, const TileAnimPrograms& programs) {
    File lump(game_lump(".tap"), FileMode::update);
    lump.seek(record_offset(tileset, tile_anim_record_bytes));
    // The second program follows straight on from the first, and is not written if the first
    // fails.
    return wordswrite(lump, programs[0]) && wordswrite(lump, programs[1]);
}

void load_backdrop() {
    const int of_box = gen[gen_word::textbox_backdrop];
    // Backdrop numbers are stored plus one, so 3 loads record 2 and 0 means none. The text box's
    // wins when both are set; with neither, the page is left alone.
    const int backdrop = of_box != 0 ? of_box : gen[gen_word::script_backdrop];
    if (backdrop != 0)
        pageloadfile(game_lump(".mxs"), backdrop - 1, backdrop_page);
}

bool game_has_map(int map) {
    // A map numbered beyond the last one still counts if it has a tile lump.
    return in_range(map, 0, gen[gen_word::last_map]) ||
           fileexists(mapfilename(map, map_lump::tiles));
}

std::vector<int> read_map_general(int map) {
    std::vector<int> words(binsizewords(Binsize::map_general) + 1);
    // The stored record may be shorter than the vector; the words it lacks stay 0. On failure the
    // caller still gets a full-sized vector.
    const int word_count = words_in(checked_record_size(Binsize::map_general));
    if (map < 0 || !loadrecordfile(words, game_lump(".map"), word_count, map))
        debuglogonce(concat("no general data for map ", map));
    return words;
}

void apply_map_general() {
    // Must come before load_backdrop, as loading a tileset overwrites the page that the backdrop
    // lies in.
    tilesetacquire(map_tileset, gmap[gmap_word::tileset]);
    load_backdrop();
    const int mode = gmap[gmap_word::edge_mode];
    // Crop and wrap get the same setting here; any other mode surrounds the map with its edge
    // tile.
    mapedgeset(mode == edge_mode::crop || mode == edge_mode::wrap ? map_edge_wraps : edge_tile());
}

void load_map_general(int map) {
    gmap = read_map_general(map);
    apply_map_general();
}

void load_map_npc_locations(int map) {
    loadnpcplacements(mapfilename(map, map_lump::npc_placements), npc_instances);
}

void load_map_npc_definitions(int map) {
    loadnpcdefs(mapfilename(map, map_lump::npc_definitions), npc_definitions);
}

void load_map_tiles(int map) {
    loadtilemap(mapfilename(map, map_lump::tiles), map_tiles, tile_layer_count);
}

void load_map_passability(int map) {
    // Passability has a single layer, so a state saved with one layer matches it.
    loadtilemap(mapfilename(map, map_lump::passability), map_pass, 1);
}
