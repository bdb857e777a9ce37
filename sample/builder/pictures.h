// Sprites, tilesets and backdrops, and the plain ones that stand in where none are given.
#pragma once

#include "builder/bytes.h"
#include "engine/tileset.h"
#include "gamedata/sprite_kinds.h"

#include <vector>

namespace builder {

struct Image {
    Image() = default;
    Image(int across, int down, int colour = 0);

    bool contains(int x, int y) const;
    // Outside the image a pixel reads as 0 and is not written.
    int get(int x, int y) const;
    void set(int x, int y, int colour);
    void fill(int left, int top, int across, int down, int colour);
    // Colour 0 of the other image is transparent.
    void paste(const Image& other, int left, int top);

    int width = 0, height = 0;
    Bytes pixels; // row by row
};

// Frames of colours 0..15, as many and as large as sprite_shape says.
struct Picture {
    std::vector<Image> frames;
    int default_palette = 0;
};

using Palette16 = std::array<int, 16>;

struct Tileset {
    void set_tile(int tile, const Image& image);

    Image page{320, 200};
    TileAnimPrograms programs{};
};

// Frame f is a solid block of sprite colour f + 1.
Picture plain_picture(SpriteKind kind);

// Each tile is a solid block of one colour.
constexpr int plain_tile_colour(int tile) {
    return 96 + tile;
}
Tileset plain_tileset();

constexpr int plain_backdrop_colour = 36;
Image plain_backdrop(int colour = plain_backdrop_colour);

// The records as they lie in their lumps.
Bytes picture_record(const Picture& picture, SpriteKind kind);
Bytes page_record(const Image& page);

} // namespace builder
