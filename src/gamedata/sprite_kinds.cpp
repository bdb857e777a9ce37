/*
 * Finds the lump of a sprite kind and loads or draws its pictures, with sizes taken from
 * sprite_shape. Pictures come either as cached frames or as a raw record in a page, which
 * load_raw_sprite must place there before draw_raw_sprite can draw from it.
 */
#include "gamedata/sprite_kinds.h"

#include "engine/nibble_sprites.h"
#include "engine/records.h"
#include "engine/text.h"
#include "gamedata/game_paths.h"

#include <vector>

std::string sprite_lump(SpriteKind kind) {
    return game_lump(concat(".pt", static_cast<int>(kind)));
}

FrameSetRef load_sprite_frames(SpriteKind kind, int picture) {
    const SpriteShape shape = sprite_shape(kind);
    return frameload(sprite_lump(kind), picture, shape.frames, shape.width, shape.height);
}

void load_raw_sprite(SpriteKind kind, int picture, int page, int row) {
    recordloadtopage(sprite_lump(kind), picture, sprite_record_bytes(kind), page, row);
}

void draw_raw_sprite(const RawSprite& sprite, int frame, std::span<const int> palettes,
                     int palette_offset, int x, int y, int page, bool mirrored) {
    const SpriteShape shape = sprite_shape(sprite.kind);
    const int frame_bytes = sprite_frame_bytes(sprite.kind);
    // A hero frame of 32 by 40 takes 640 bytes, so 2 + 320 words; its frame 2 starts at byte 1280
    // of the record.
    std::vector<int> words(2 + frame_bytes / 2); // the width and the height come first
    nibspritefrompage(words, 0, frame * frame_bytes, sprite.row, shape.width, shape.height,
                      sprite.page);
    if (mirrored)
        nibspritedrawmirror(words, 0, palettes, palette_offset, x, y, page);
    else
        nibspritedraw(words, 0, palettes, palette_offset, x, y, page);
}
