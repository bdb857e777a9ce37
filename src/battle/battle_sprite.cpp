/*
 * Sizes a battle sprite by its kind, loads its pictures and palette, and keeps the debug view's
 * packed copy. The kind has to be set first, since the loaders read it. Loading, eroding and
 * drawing a copy share one mapping from slot to page row and palette slot, so all three meet at
 * the same bytes.
 */
#include "battle/battle_sprite.h"

#include "battle/slots.h"
#include "engine/debug_log.h"
#include "engine/pages.h"
#include "engine/random.h"
#include "engine/text.h"
#include "gamedata/game_paths.h"
#include "gamedata/palettes.h"

namespace {

constexpr int packed_copy_page = 3;

struct PackedPlace {
    int row;
    int palette_slot;
};

// Heroes lie 16 rows apart and enemies 10, so hero slot 1 gets row 16 and palette slot 41.
constexpr PackedPlace packed_place(int slot) {
    if (is_hero_slot(slot))
        return {16 * slot, 40 + slot};
    if (is_enemy_slot(slot))
        return {24 + 10 * slot, 40 + slot};
    return is_attack_sprite_slot(slot) ? PackedPlace{144, 53} : PackedPlace{156, 52};
}

} // namespace

void set_sprite_kind(BattleSprite& sprite, SpriteKind kind) {
    sprite.kind = kind;
    sprite.w = sprite_shape(kind).width;
    sprite.h = sprite_shape(kind).height;
}

void load_battle_pictures(BattleSprite& sprite, int slot, int picture, int palette,
                          std::string_view failure) {
    frameunload(sprite.frames);
    spritepaletterelease(sprite.palette);
    sprite.frame = 0;

    // A sprite of kind none gets no new pictures in place of those just unloaded.
    if (sprite.kind != SpriteKind::none)
        sprite.frames = load_sprite_frames(sprite.kind, picture);
    if (!sprite.frames)
        debuglogwrite(failure);

    sprite.palette = spritepaletteget(game_lump(".pal"), palette, sprite.kind, picture);
    if (!sprite.palette)
        debuglogwrite(concat("Failed to load palette (#", slot, ")"));
}

void load_packed_copy(const BattleSprite& sprite, int slot, int picture, int palette) {
    if (sprite.kind == SpriteKind::none)
        return;
    const PackedPlace place = packed_place(slot);
    load_raw_sprite(sprite.kind, picture, packed_copy_page, place.row);
    loadspritepalette(palette_slots, place.palette_slot, palette, sprite.kind, picture);
}

void erode_packed_copy(const BattleSprite& sprite, int slot) {
    const int start = packed_place(slot).row * page_width;
    // Packed pictures hold two pixels a byte: a 32 by 32 sprite fills 512 bytes, and one call
    // clears up to 17 of them, fewer when the same byte is drawn twice.
    for (int i = 0; i <= sprite.w / 2; ++i)
        page_buffers[packed_copy_page][start + random_below(sprite.w * sprite.h / 2)] = 0;
}

void draw_packed_copy(const BattleSprite& sprite, int slot) {
    const PackedPlace place = packed_place(slot);
    draw_raw_sprite({sprite.kind, packed_copy_page, place.row}, sprite.rest_pose, palette_slots,
                    palette_slot_offset(place.palette_slot), sprite.x, sprite.y - sprite.z,
                    draw_page, sprite.mirrored);
}
