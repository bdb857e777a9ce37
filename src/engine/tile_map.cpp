/*
 * Reads, writes and draws layered tile maps and builds small overview pictures of them. mapbind
 * chooses the tile map and pass map that the functions without a map argument work on; this
 * binding, the view strip and the animation starts stay in force until set again. Cell access goes
 * through cell_index, so coordinates outside read as 0 and writes there are dropped. For drawing,
 * maptilelookup decides what a cell shows, and mapdrawlayer turns that into bands of the tileset
 * picture.
 */
#include "engine/tile_map.h"

#include "engine/numbers.h"
#include "engine/pages.h"
#include "engine/random.h"

#include <optional>

namespace {

// Bound until mapbind is called, so that the pointers in the binding are never null.
TileMap no_map;

// Holds plain pointers: the bound maps must outlive their binding.
struct MapBinding {
    TileMap* tiles = &no_map;
    TileMap* pass = &no_map;
    int view_top = 0, view_height = page_height;
    AnimatedStarts animated_starts{};
};

MapBinding map_binding;
int map_edge_mode = 0;

bool is_inside(int x, int y, const TileMap& map) {
    return is_index(x, map.width) && is_index(y, map.height);
}

// Where a cell lies in `map` when that is addressed with the size of `shape`.
std::optional<std::int64_t> cell_index(int x, int y, int layer, const TileMap& shape,
                                       const TileMap& map) {
    if (!is_inside(x, y, shape) || !is_index(layer, tile_layer_count))
        return std::nullopt;
    // Layers follow one another, each stored row by row. In a 10 by 5 shape, cell (3, 2) of layer
    // 1 is 3 + (2 + 5) * 10 = 73.
    const std::int64_t index = x + (y + std::int64_t{layer} * shape.height) * shape.width;
    // Needed besides the test above, since `map` may hold fewer cells than `shape` calls for.
    if (!is_index(index, std::ssize(map.cells)))
        return std::nullopt;
    return index;
}

int read_cell(int x, int y, int layer, const TileMap& shape, const TileMap& map) {
    const auto index = cell_index(x, y, layer, shape, map);
    return index ? map.cells[*index] : 0;
}

void write_cell(int x, int y, int layer, int value, const TileMap& shape, TileMap& map) {
    if (const auto index = cell_index(x, y, layer, shape, map))
        map.cells[*index] = static_cast<std::uint8_t>(value);
}

// Above the bottom layer, 0 stands for no tile.
bool is_empty_cell(int value, int layer) {
    return value == 0 && layer > 0;
}

// The colour that shows at pixel (u, v) of a cell, with the animations at rest.
int colour_through_layers(const TileMap& map, const TilesetRecord& tileset, int x, int y, int u,
                          int v) {
    const AnimatedStarts starts = {tileset.programs[0][tile_anim_word::start_tile],
                                   tileset.programs[1][tile_anim_word::start_tile]};
    // Goes from the top layer down; a pixel of colour 0 lets the layer below show through.
    for (int layer = tile_layer_count - 1; layer >= 0; --layer) {
        const int value = mapbyteread(x, y, layer, map);
        if (is_empty_cell(value, layer))
            continue;
        const int at = (tileshown(value, starts) * tile_size + v) * tile_size + u;
        if (is_index(at, std::ssize(tileset.tiles.image)) && tileset.tiles.image[at] != 0)
            return tileset.tiles.image[at];
    }
    return 0;
}

} // namespace

int mapbyteread(int x, int y, int layer, const TileMap& map) {
    return read_cell(x, y, layer, map, map);
}

void mapbytewrite(int x, int y, int value, int layer, TileMap& map) {
    write_cell(x, y, layer, value, map, map);
}

void mapbind(TileMap& tiles, TileMap& pass, int top, int bottom) {
    map_binding.tiles = &tiles;
    map_binding.pass = &pass;
    map_binding.view_top = top;
    map_binding.view_height = page_height - top - bottom;
}

int maptileread(int x, int y, int layer) {
    return mapbyteread(x, y, layer, *map_binding.tiles);
}

void maptilewrite(int x, int y, int layer, int value) {
    // mapbytewrite takes the value before the layer, the other way round from this function.
    mapbytewrite(x, y, value, layer, *map_binding.tiles);
}

int mappassread(int x, int y) {
    // The pass map is addressed with the tile map's size, so its own width and height play no
    // part.
    return read_cell(x, y, 0, *map_binding.tiles, *map_binding.pass);
}

void mappasswrite(int x, int y, int value) {
    write_cell(x, y, 0, value, *map_binding.tiles, *map_binding.pass);
}

void mapedgeset(int mode) {
    const bool usable = mode == map_edge_wraps || in_range(mode, 0, UINT8_MAX);
    // Modes that fit a byte are kept as tile values; others are folded into the tileset's range.
    map_edge_mode = usable ? mode : wrap_into(mode, tileset_tile_count);
}

int maptilelookup(int x, int y, int layer, Overhead overhead) {
    const TileMap& map = *map_binding.tiles;
    if (!is_inside(x, y, map)) {
        if (map_edge_mode != map_edge_wraps)
            return layer != 0 || overhead == Overhead::only ? no_tile : map_edge_mode;
        x = wrap_into(x, map.width);
        y = wrap_into(y, map.height);
    }

    const int value = maptileread(x, y, layer);
    if (is_empty_cell(value, layer))
        return no_tile;
    if (overhead == Overhead::included)
        return value;
    // The overhead bit belongs to the cell, so it rules all of its layers alike.
    const bool is_overhead = has_bit(mappassread(x, y), pass_bit::overhead);
    return is_overhead == (overhead == Overhead::only) ? value : no_tile;
}

void mapdraw(int x, int y, int layer, Overhead overhead, const TilesetRecord& tileset, int page,
             bool transparent) {
    const auto start_of = [&tileset](int range) {
        return tileset.states[range].offset + tileset.programs[range][tile_anim_word::start_tile];
    };
    // The starts outlast this call and also serve later direct calls of mapdrawlayer.
    mapanimset(start_of(0), start_of(1));
    mapdrawlayer(x, y, layer, overhead, tileset.tiles, page, transparent);
}

void mapdrawlayer(int x, int y, int layer, Overhead overhead, const SpriteFrame& tiles, int page,
                  bool transparent) {
    work_page = page;
    // The clip bounds are inclusive, hence the -1. The loops below cover the full page, and this
    // rectangle alone confines them to the view strip.
    cliprectset(0, map_binding.view_top, page_width - 1,
                map_binding.view_top + map_binding.view_height - 1);

    int row = floor_divide(y, tile_size);
    for (int top = -wrap_into(y, tile_size); top < page_height; top += tile_size, ++row) {
        // Rounding down and wrapping belong together for negative positions: with tiles of 20
        // pixels, x = -5 starts at column -1 and left -15, so that tile's last 5 columns show.
        int column = floor_divide(x, tile_size);
        for (int left = -wrap_into(x, tile_size); left < page_width; left += tile_size, ++column) {
            const int value = maptilelookup(column, row, layer, overhead);
            if (value == no_tile)
                continue;
            const int tile = tileshown(value, map_binding.animated_starts);
            // The tileset is one tall picture with its tiles below one another, so a tile is a
            // band of rows.
            framedrawrows(tiles, tile * tile_size, tile_size, left, top, transparent, page);
        }
    }
    // Puts back the default clip, not the one that was set before the call.
    clip_rect = {};
}

void mapanimset(int first_start, int second_start) {
    map_binding.animated_starts = {first_start, second_start};
}

int minimapbuild(SpriteFrame& picture, const TileMap& map, const TilesetRecord& tileset, int zoom) {
    // maxvalue keeps an empty map from dividing by zero.
    if (zoom == minimap_zoom_to_fit)
        zoom = minvalue(page_width / maxvalue(map.width, 1), page_height / maxvalue(map.height, 1));
    // A map larger than the page gives 0 above and is raised to 1. The upper limit keeps the
    // indexes within `samples`.
    zoom = clampvalue(zoom, 1, tile_size);
    picture = framecreate(map.width * zoom, map.height * zoom);

    // Every tile is sampled on the same grid, shifted by one random fraction of its spacing.
    const double shift = random_fraction();
    const float spacing = static_cast<float>(tile_size) / static_cast<float>(zoom);
    std::array<int, tile_size> samples{};
    // With tiles of 20 pixels, zoom 4 and shift 0.5, the spacing is 5 and the samples are 2, 7, 12
    // and 17. The minimum guards against rounding up to tile_size.
    for (int i = 0; i < zoom; ++i)
        samples[i] = minvalue(round_down(spacing * (shift + i)), tile_size - 1);

    // The quotient by `zoom` picks the cell and the remainder the sample in it. If framecreate
    // refused the size, the picture is empty and nothing runs.
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x)
            picture.image[y * picture.width + x] = colour_through_layers(
                map, tileset, x / zoom, y / zoom, samples[x % zoom], samples[y % zoom]);
    }
    return zoom;
}
