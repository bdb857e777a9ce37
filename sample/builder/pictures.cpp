/*
 * Draws images of one byte per pixel and packs them into the two layouts the game's data uses.
 * Fills and pastes are clipped to the image, and Tileset draws its tiles on one page through them.
 * picture_record packs sprite frames at two pixels to a byte, and page_record splits a full page
 * into four planes.
 */
#include "builder/pictures.h"

#include "engine/numbers.h"

#include <algorithm>

namespace builder {
namespace {

constexpr int tiles_across = 16;

} // namespace

Image::Image(int across, int down, int colour)
    : width(across), height(down), pixels(across * down, static_cast<std::uint8_t>(colour)) {}

bool Image::contains(int x, int y) const {
    return is_index(x, width) && is_index(y, height);
}

int Image::get(int x, int y) const {
    return contains(x, y) ? pixels[y * width + x] : 0;
}

void Image::set(int x, int y, int colour) {
    if (contains(x, y))
        pixels[y * width + x] = static_cast<std::uint8_t>(colour);
}

// The right edge is worked out before the left is clipped, or the block would grow. With left -5
// and across 10, right is 5 and left becomes 0, so five pixels are filled. A block wholly outside
// fills nothing.
void Image::fill(int left, int top, int across, int down, int colour) {
    const int right = std::min(left + across, width);
    left = std::max(left, 0);
    for (int y = std::max(top, 0); y < std::min(top + down, height) && left < right; ++y)
        std::fill_n(&pixels[y * width + left], right - left, static_cast<std::uint8_t>(colour));
}

void Image::paste(const Image& other, int left, int top) {
    for (int y = 0; y < other.height; ++y)
        for (int x = 0; x < other.width; ++x)
            if (const int colour = other.get(x, y))
                set(left + x, top + y, colour);
}

void Tileset::set_tile(int tile, const Image& image) {
    // Tile 18 lies in column 2 of row 1.
    const int left = tile % tiles_across * tile_size, top = tile / tiles_across * tile_size;
    // Clears the old tile first, since paste skips colour 0 and would let it show through. The
    // image should be no larger than a tile, or it spills onto the neighbours.
    page.fill(left, top, tile_size, tile_size, 0);
    page.paste(image, left, top);
}

Picture plain_picture(SpriteKind kind) {
    const SpriteShape shape = sprite_shape(kind);
    Picture picture;
    for (int frame = 0; frame < shape.frames; ++frame)
        picture.frames.emplace_back(shape.width, shape.height, frame + 1);
    return picture;
}

Tileset plain_tileset() {
    Tileset tileset;
    for (int tile = 0; tile < tileset_tile_count; ++tile)
        tileset.page.fill(tile % tiles_across * tile_size, tile / tiles_across * tile_size,
                          tile_size, tile_size, plain_tile_colour(tile));
    return tileset;
}

Image plain_backdrop(int colour) {
    return {320, 200, colour};
}

// Column by column, two pixels to a byte, the upper one in the high nibble.
Bytes picture_record(const Picture& picture, SpriteKind kind) {
    // The sizes come from the kind, not from the frames, so a smaller frame is filled up with
    // colour 0. Pixels 3 and 10, one above the other, give the byte 0x3A.
    const SpriteShape shape = sprite_shape(kind);
    Bytes bytes;
    for (const Image& frame : picture.frames)
        for (int x = 0; x < shape.width; ++x)
            for (int y = 0; y < shape.height; y += 2)
                bytes.push_back(
                    static_cast<std::uint8_t>(frame.get(x, y) << 4 | (frame.get(x, y + 1) & 15)));
    // Missing frames become zeros and surplus ones are cut off.
    bytes.resize(sprite_record_bytes(kind));
    return bytes;
}

// Four planes, each with every fourth pixel.
Bytes page_record(const Image& page) {
    constexpr int plane_bytes = 16000;
    Bytes pixels = page.pixels, planes(4 * plane_bytes);
    // Makes sure there are 64000 pixels for the loop to read, whatever the size of the page. Rows
    // are not realigned, so the page should be 320 wide.
    pixels.resize(planes.size());
    const std::uint8_t* from = pixels.data();
    std::uint8_t* to = planes.data();
    // Pixel 6 goes to plane 2 (6 % 4), byte 1 (6 / 4), which is index 32001.
    for (int i = 0; i < 4 * plane_bytes; ++i)
        to[i % 4 * plane_bytes + i / 4] = from[i];
    return planes;
}

} // namespace builder
