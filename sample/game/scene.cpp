/*
 * Turns a plan of characters into a finished map of the game. The steps share one Scene: the
 * painting steps draw onto its three layer pictures, or put animated tiles straight into the map's
 * cells, while others set walls and foes on the map itself. finish then cuts the pictures into
 * tiles and stores the result in the game, so whatever is to show in the tileset must be painted
 * before it. connect works on maps already in the game and so comes after finish for both of them.
 */
#include "game/scene.h"

#include <algorithm>

namespace sample {
namespace {

// The tileset's last row holds the animations, four frames each.
constexpr int first_animated_tile = 144;
constexpr int animation_frames = 4;

// Beyond its edges the plan goes on as it ends.
bool marked(const Scene& scene, Marks marks, int x, int y) {
    // Because of the clamp, an area that reaches the map's edge counts as going on past it: a
    // patch gets no border there and water no wall.
    const char mark =
        scene.plan[clampvalue(y, 0, scene.map.height - 1)][clampvalue(x, 0, scene.map.width - 1)];
    return marks.empty() || marks.find(mark) != Marks::npos;
}

// Goes row by row from the top, so a tall piece standing lower on the map is pasted over the ones
// behind it.
template <typename Action>
void for_each_marked(Scene& scene, Marks marks, Action action) {
    for (int y = 0; y < scene.map.height; ++y)
        for (int x = 0; x < scene.map.width; ++x)
            if (marked(scene, marks, x, y))
                action(x, y);
}

// The quarter of tile (x, y) that lies toward (dx, dy), each -1 or 1.
Image patch_quarter(const Scene& scene, Marks marks, const std::string& patch, int x, int y, int dx,
                    int dy) {
    constexpr int half = tile_size / 2;
    const bool beside = marked(scene, marks, x + dx, y), over = marked(scene, marks, x, y + dy);
    const int left = dx < 0 ? 0 : half, top = dy < 0 ? 0 : half;
    // Both sides are inside the area but the diagonal is not, which makes an inner corner. The
    // blob has only outer ones, so a second piece supplies it.
    if (beside && over && !marked(scene, marks, x + dx, y + dy))
        return part_of(art(patch + "_corners"), left, top, half, half);
    // The blob is 2 x 2 tiles: take the tile whose quarter has an edge just where this one has.
    return part_of(art(patch), left + (beside == (dx < 0) ? tile_size : 0),
                   top + (over == (dy < 0) ? tile_size : 0), half, half);
}

// Wait, move one tile to the right, and so on; after the last wait it starts over.
TileAnimProgram frame_cycle() {
    // The zeroes that fill the rest of the program stay as they are. With four frames there are
    // seven steps, four waits and three moves, so a full cycle takes 20 ticks.
    constexpr int ticks_a_frame = 5;
    TileAnimProgram program{};
    program[tile_anim_word::start_tile] = first_animated_tile;
    for (int step = 0; step < 2 * animation_frames - 1; ++step) {
        const bool waits = step % 2 == 0;
        program[tile_anim_word::operations + step] =
            waits ? tile_anim_operation::wait : tile_anim_operation::right;
        program[tile_anim_word::arguments + step] = waits ? ticks_a_frame : 1;
    }
    return program;
}

// The pixels alone will do as a key, since the tiles compared are all of one size.
std::string key_of(const Image& tile) {
    return {tile.pixels.begin(), tile.pixels.end()};
}

// Numbers the differing tiles in the order they are met, across all three layers, so a picture
// used twice is stored once. The blank tile is entered beforehand as number 0, which is what
// unpainted parts of a layer get.
void cut_into_tiles(Scene& scene, const std::string& name) {
    std::map<std::string, int> numbers{{key_of(Image(tile_size, tile_size)), 0}};
    for (int on_layer = 0; on_layer < tile_layer_count; ++on_layer) {
        for_each_marked(scene, everywhere, [&](int x, int y) {
            int& cell = scene.map.at(x, y).tiles[on_layer];
            // animate has already filled this cell. Its tile wins over anything painted at the
            // same place on the same layer, earlier or later.
            if (cell >= tileset_tile_count)
                return;
            const Image tile =
                part_of(scene.layers[on_layer], x * tile_size, y * tile_size, tile_size, tile_size);
            // The size is taken before the insertion, so a new tile gets the next free number:
            // with only the blank one known, 1. For a known tile emplace changes nothing and gives
            // the old number.
            const auto [found, is_new] = numbers.emplace(key_of(tile), numbers.size());
            cell = found->second;
            if (is_new)
                scene.tileset.set_tile(cell, tile);
        });
    }
    // Numbers 0 to 143 are free for still tiles, the blank one included; a 145th would run into
    // the animations.
    if (numbers.size() > first_animated_tile)
        fail(concat(name, " needs ", numbers.size(), " tiles, more than a tileset has room for"));
}

} // namespace

// Needs at least one row. The plan is declared before the map in Scene and so is already filled
// when the map takes its size from it. The widths are checked because marked looks up every row by
// the map's width.
Scene::Scene(std::vector<std::string> rows)
    : plan(std::move(rows)), map(text_length(plan[0]), static_cast<int>(plan.size())) {
    for (const std::string& row : plan)
        if (text_length(row) != map.width)
            fail("this row is not as wide as its map: " + row);
    layers.fill(Image(map.width * tile_size, map.height * tile_size));
}

void paint(Scene& scene, Marks marks, const std::string& piece, int on_layer) {
    const std::vector<Image>& frames = frames_of(piece);
    for_each_marked(scene, marks, [&](int x, int y) {
        const Image& frame = frames[scatter(x, y, static_cast<int>(frames.size()))];
        // Lined up by the bottom edge: a frame two tiles high on row 5 starts at the top of row 4.
        scene.layers[on_layer].paste(frame, x * tile_size, (y + 1) * tile_size - frame.height);
    });
}

void paint_patch(Scene& scene, Marks marks, const std::string& patch, int on_layer) {
    // Each quarter is chosen by its own three neighbours, so one small blob and its inner corners
    // serve for an area of any shape. A lone tile gets the blob's four outer corners.
    for_each_marked(scene, marks, [&](int x, int y) {
        for (const int dy : {-1, 1})
            for (const int dx : {-1, 1})
                scene.layers[on_layer].paste(patch_quarter(scene, marks, patch, x, y, dx, dy),
                                             x * tile_size + (dx < 0 ? 0 : tile_size / 2),
                                             y * tile_size + (dy < 0 ? 0 : tile_size / 2));
    });
}

void animate(Scene& scene, Marks marks, const std::string& piece, int on_layer) {
    // The first piece takes tiles 144 to 147, the second 148 to 151. They all run on the single
    // program that finish installs, and so change frame together.
    const int offset = animation_frames * scene.animations++;
    for (int frame = 0; frame < animation_frames; ++frame)
        scene.tileset.set_tile(first_animated_tile + offset + frame, frames_of(piece).at(frame));
    for_each_marked(scene, marks, [&](int x, int y) {
        // Counting from tileset_tile_count marks the cell as animated, which is how cut_into_tiles
        // knows to leave it alone.
        scene.map.at(x, y).tiles[on_layer] = tileset_tile_count + offset;
    });
}

void stand(Scene& scene, Marks marks, const std::string& piece, int rows_above) {
    const Image& whole = art(piece);
    for_each_marked(scene, marks, [&](int x, int bottom) {
        // For a piece three tiles high with its foot on row 5 and one row above, top is 3: row 3
        // goes over the people and stays open, rows 4 and 5 go among the things and are walled.
        const int top = bottom + 1 - whole.height / tile_size;
        // Rows that would stick out over the top of the map are skipped, yet y - top still picks
        // the right strip of the piece.
        for (int y = std::max(top, 0); y <= bottom; ++y) {
            const bool above = y < top + rows_above;
            scene.layers[above ? layer::above : layer::things].paste(
                part_of(whole, 0, (y - top) * tile_size, whole.width, tile_size), x * tile_size,
                y * tile_size);
            // The columns are not clamped, so the plan must leave room for the piece's full width
            // to the right of its mark.
            for (int column = 0; column < whole.width / tile_size && !above; ++column)
                scene.map.at(x + column, y).pass |= all_walls;
        }
    });
}

void add_pass_bits(Scene& scene, Marks marks, int bits) {
    for_each_marked(scene, marks, [&](int x, int y) { scene.map.at(x, y).pass |= bits; });
}

void make_water(Scene& scene, Marks marks) {
    for_each_marked(scene, marks, [&](int x, int y) {
        int& pass = scene.map.at(x, y).pass;
        // Settles all four walls of the tile, whereas stand and add_pass_bits only add to them.
        // Run it before those where they touch the same tiles.
        pass = with_bit(pass, pass_bit::north_wall, !marked(scene, marks, x, y - 1));
        pass = with_bit(pass, pass_bit::east_wall, !marked(scene, marks, x + 1, y));
        pass = with_bit(pass, pass_bit::south_wall, !marked(scene, marks, x, y + 1));
        pass = with_bit(pass, pass_bit::west_wall, !marked(scene, marks, x - 1, y));
    });
}

void add_foes(Scene& scene, Marks marks, int set) {
    for_each_marked(scene, marks, [&](int x, int y) { scene.map.at(x, y).formation_set = set; });
}

Map& finish(Scene& scene, int number, const std::string& name, int music) {
    cut_into_tiles(scene, name);
    scene.tileset.programs[0] = frame_cycle();
    scene.map.name = name;
    // The tileset is added here, so it must be complete by now. The song is stored one higher than
    // its number, song 0 as 1.
    put_words(scene.map.general, {{gmap_word::tileset, game.tilesets.add(scene.tileset)},
                                  {gmap_word::music, music + 1},
                                  {gmap_word::minimap_allowed, 1},
                                  {gmap_word::saving_allowed, 1},
                                  {gmap_word::name_frames, 30},
                                  {gmap_word::foot_offset, -2},
                                  {gmap_word::layer_bits, bits_of(0, 1)}});
    // Replaces the whole map under that number, with any doors, links or people it had. Later
    // changes must go through the returned reference, not the scene.
    return game.maps[number] = scene.map;
}

void connect(const Spot& a, const Spot& b) {
    Map &first = game.maps[a.map], &second = game.maps[b.map];
    const int first_door = first.add_door(a.x, a.y), second_door = second.add_door(b.x, b.y);
    // Each link names the door on its own map first, then the door it leads to and that door's
    // map.
    first.links.push_back({first_door, second_door, b.map});
    second.links.push_back({second_door, first_door, a.map});
    // A door often lies in the foot of something solid, whose walls would keep people from
    // stepping onto it.
    first.at(a.x, a.y).pass = second.at(b.x, b.y).pass = 0;
}

} // namespace sample
