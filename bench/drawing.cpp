// Three full tile layers and 300 sprites, against SDL's blitter drawing the same picture from
// 8-bit surfaces with a colour key.
#include "bench/comparison.h"
#include "engine/pages.h"
#include "engine/random.h"
#include "engine/tile_map.h"

#include <SDL.h>

#include <algorithm>
#include <memory>

namespace {

constexpr int map_side = 32;
constexpr int camera_x = 47, camera_y = 33; // so that tiles are cut on all four sides
constexpr int sprite_count = 300;
constexpr int sprite_kinds = 36;
constexpr int page = 0;

struct Sprite {
    int kind, x, y;
};

struct Scene {
    TilesetRecord tileset;
    TileMap map;
    std::array<SpriteFrame, sprite_kinds> pictures;
    std::array<SpritePalette, sprite_kinds> palettes;
    std::array<Sprite, sprite_count> sprites;
};

// A column of tile-sized blobs with ragged outlines, from small ones to full squares.
SpriteFrame blobs(int count, int colours) {
    SpriteFrame frame = framecreate(tile_size, count * tile_size);
    for (int blob = 0; blob < count; ++blob) {
        const int radius = 6 + random_below(10);
        for (int at = 0; at < tile_size * tile_size; ++at) {
            const int x = at % tile_size - tile_size / 2, y = at / tile_size - tile_size / 2;
            // The limit on the squared distance varies from pixel to pixel, which makes the edge
            // ragged by less than one pixel. With radius 6, distances up to 35 are painted, 36 to
            // 46 by chance, and 47 or more not at all. Painted pixels get 1 to colours - 1, since
            // 0 is the index that surface_of makes the colour key.
            if (x * x + y * y < radius * radius + random_below(2 * radius))
                frame.image[blob * tile_size * tile_size + at] = 1 + random_below(colours - 1);
        }
    }
    framemaskzero(frame);
    return frame;
}

// The fixed seed gives both routines the same scene, though each builds its own. A random call
// added here changes what follows it for both sides alike.
Scene make_scene() {
    random_seed(1);
    Scene scene;
    scene.tileset.tiles = blobs(tileset_tile_count, 256);
    scene.map = {map_side, map_side, {}};
    // Cells go in by layer, then row, then column, the order in which blit_layer looks them up.
    // Tile 0 is not used.
    for (int cell = 0; cell < tile_layer_count * map_side * map_side; ++cell)
        scene.map.cells.push_back(1 + random_below(tileset_tile_count - 1));
    for (int kind = 0; kind < sprite_kinds; ++kind) {
        scene.pictures[kind] = blobs(1, 16);
        // An entry may be 0 and is still drawn, because the key is compared with the sprite's own
        // pixel and not with the colour it turns into.
        std::ranges::generate(scene.palettes[kind], [] { return random_below(256); });
    }
    // Positions start half a tile outside the left and top edges and end half a tile short of the
    // others, so that some sprites are clipped on each side.
    for (Sprite& sprite : scene.sprites)
        sprite = {random_below(sprite_kinds), random_below(page_width) - tile_size / 2,
                  random_below(page_height) - tile_size / 2};
    return scene;
}

// Later layers and sprites cover earlier ones, so the order must match blit_scene. The last
// argument of mapdraw makes the same choice as the one between keyed and opaque tiles there.
void draw_scene(Scene& scene) {
    mapbind(scene.map, scene.map);
    for (int layer = 0; layer < tile_layer_count; ++layer)
        mapdraw(camera_x, camera_y, layer, Overhead::included, scene.tileset, page, layer > 0);
    for (const Sprite& sprite : scene.sprites)
        framedraw(&scene.pictures[sprite.kind], &scene.palettes[sprite.kind], sprite.x, sprite.y, 1,
                  true, page);
}

using Surface = std::shared_ptr<SDL_Surface>;

// Colour n is grey n everywhere, so that SDL's colour matching comes to the same indexes.
Surface surface_of(SpriteFrame& frame, bool keyed, const SpritePalette* palette = nullptr) {
    // SDL borrows these pixels and does not copy them, so the frame must outlive the surface.
    // Blitting to the screen surface therefore writes straight into its frame's image.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        frame.image.data(), frame.width, frame.height, 8, frame.width, SDL_PIXELFORMAT_INDEX8);
    for (int i = 0; i < 256; ++i) {
        // A sprite's palette is worked into its surface's colours: if entry 3 holds 200, pixel 3
        // becomes grey 200 and lands on the screen as index 200.
        const Uint8 grey = palette ? (*palette)[i % palette->size()] : i;
        const SDL_Color colour = {grey, grey, grey, SDL_ALPHA_OPAQUE};
        SDL_SetPaletteColors(surface->format->palette, &colour, i, 1);
    }
    SDL_SetColorKey(surface, keyed, 0);
    return {surface, SDL_FreeSurface};
}

// Starts at the tile under the camera's corner, so the first column and row may have negative
// positions, which SDL clips. Cells are not checked against the map's size: the map must reach
// past the right and bottom of the view.
void blit_layer(const TileMap& map, int layer, SDL_Surface* tiles, SDL_Surface* screen) {
    for (int y = camera_y / tile_size; y * tile_size < camera_y + page_height; ++y) {
        for (int x = camera_x / tile_size; x * tile_size < camera_x + page_width; ++x) {
            const int tile = map.cells[(layer * map.height + y) * map.width + x];
            const SDL_Rect from = {0, tile * tile_size, tile_size, tile_size};
            // Built anew for each tile, because SDL writes the clipped rectangle back into it.
            SDL_Rect to = {x * tile_size - camera_x, y * tile_size - camera_y, 0, 0};
            SDL_BlitSurface(tiles, &from, screen, &to);
        }
    }
}

void draw_with_engine(benchmark::State& state) {
    Scene scene = make_scene();
    while (state.KeepRunning()) {
        draw_scene(scene);
        // Nothing here reads the page, so this keeps the compiler from treating the drawing as
        // needless.
        benchmark::ClobberMemory();
    }
}

void draw_with_sdl(benchmark::State& state) {
    Scene scene = make_scene();
    // Declared, like the scene, before the surfaces that borrow its pixels, and so destroyed after
    // them.
    SpriteFrame picture = framecreate(page_width, page_height);
    const Surface screen = surface_of(picture, false);
    const Surface opaque_tiles = surface_of(scene.tileset.tiles, false);
    const Surface keyed_tiles = surface_of(scene.tileset.tiles, true);
    std::array<Surface, sprite_kinds> pictures;
    for (int kind = 0; kind < sprite_kinds; ++kind)
        pictures[kind] = surface_of(scene.pictures[kind], true, &scene.palettes[kind]);

    const auto blit_scene = [&] {
        for (int layer = 0; layer < tile_layer_count; ++layer)
            blit_layer(scene.map, layer, (layer > 0 ? keyed_tiles : opaque_tiles).get(),
                       screen.get());
        for (const Sprite& sprite : scene.sprites) {
            SDL_Rect to = {sprite.x, sprite.y, 0, 0};
            SDL_BlitSurface(pictures[sprite.kind].get(), nullptr, screen.get(), &to);
        }
    };

    // This also lets SDL work out its colour maps before the clock starts.
    blit_scene();
    draw_scene(scene);
    // The times mean something only if both sides draw the same picture. After an error
    // KeepRunning gives false at once, and nothing is timed.
    if (!std::ranges::equal(picture.image, page_buffers[page]))
        state.SkipWithError("the two pictures differ");
    while (state.KeepRunning())
        blit_scene();
}

const bool added = add_comparison({
    .name = "drawing",
    .description = "ms for three tile layers and 300 sprites, against SDL's blitter",
    .ours = draw_with_engine,
    .yardstick = draw_with_sdl,
    .bar = 1.0,
});

} // namespace
