// The seven kinds of sprite, each with its lump (".pt0" to ".pt6") and its size.
#pragma once

#include "engine/sprite_cache.h"

#include <array>
#include <span>
#include <string>

enum class SpriteKind {
    none = -1,
    hero,
    small_enemy,
    medium_enemy,
    large_enemy,
    walkabout,
    weapon,
    effect,
};

struct SpriteShape {
    int frames, width, height;
};

// Of any kind but `none`.
constexpr SpriteShape sprite_shape(SpriteKind kind) {
    constexpr std::array<SpriteShape, 7> shapes{{
        {8, 32, 40},
        {1, 34, 34},
        {1, 50, 50},
        {1, 80, 80},
        {8, 20, 20},
        {2, 24, 24},
        {3, 50, 50},
    }};
    return shapes[static_cast<int>(kind)];
}

constexpr int sprite_frame_bytes(SpriteKind kind) {
    return sprite_shape(kind).width * sprite_shape(kind).height / 2;
}

constexpr int sprite_record_bytes(SpriteKind kind) {
    return sprite_shape(kind).frames * sprite_frame_bytes(kind);
}

std::string sprite_lump(SpriteKind kind);

// A picture's frames, through the cache.
FrameSetRef load_sprite_frames(SpriteKind kind, int picture);

// Copies a picture's record as it is stored into a page, from the start of a row.
void load_raw_sprite(SpriteKind kind, int picture, int page, int row);

// Draws one frame of such a copy, with the 16 colours at a byte offset of `palettes`.
struct RawSprite {
    SpriteKind kind;
    int page, row;
};
void draw_raw_sprite(const RawSprite& sprite, int frame, std::span<const int> palettes,
                     int palette_offset, int x, int y, int page, bool mirrored = false);
