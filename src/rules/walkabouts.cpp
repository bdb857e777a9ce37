/*
 * Loads walkabout pictures and palettes for walkers and NPC definitions, and draws them from a
 * shared page. One place number selects both the rows on that page and the palette slot, so
 * loading and drawing must compute it alike. An NPC definition also owns separate frames and
 * colours, which the reload functions replace together with the stored copy. Loading has to come
 * before drawing, which only reads the store.
 */
#include "rules/walkabouts.h"

#include "engine/drawing.h"
#include "engine/numbers.h"
#include "engine/pages.h"
#include "gamedata/game_paths.h"
#include "gamedata/npcs.h"
#include "gamedata/palettes.h"
#include "gamedata/walkers.h"
#include "rules/party.h"

namespace {

constexpr int rows_a_set = sprite_record_bytes(SpriteKind::walkabout) / page_width;

// A place numbers both a set in the store and its palette slot.
constexpr int place_of_npc(int definition) {
    // NPC places follow the walkers': with four walkers, definition 0 has place 4 and, at five
    // rows a set, starts at row 20.
    return walker_count + definition;
}

void store_picture(int place, int picture) {
    load_raw_sprite(SpriteKind::walkabout, picture, walkabout_store, place * rows_a_set);
}

void store_palette(int place, int palette, int picture) {
    loadspritepalette(palette_slots, place, palette, SpriteKind::walkabout, picture);
}

void draw_from_store(int place, int picture, int x, int y, int page) {
    draw_raw_sprite({SpriteKind::walkabout, walkabout_store, place * rows_a_set}, picture,
                    palette_slots, palette_slot_offset(place), x, y, page);
}

} // namespace

int walkabout_picture(int facing, int frame) {
    // Each picture lasts two frames: facing 2 with frame 3 gives 2 * 2 + 3 / 2 = 5. Wrapping lets
    // callers pass a running count.
    return 2 * wrap_into(facing, direction::count) + wrap_into(frame, walk_frame_count) / 2;
}

void load_party_walkabouts() {
    for (int walker = 0; walker < walker_count; ++walker) {
        // Cleared before the slot is checked, so that a walker without a hero does not keep the
        // picture of an earlier one.
        boxfill(0, walker * rows_a_set, page_width, rows_a_set, 0, walkabout_store);
        const int slot = caterpillar_slot(walker);
        if (slot == no_slot)
            continue;
        const auto& looks = hero_stats[slot].maximum;
        const int picture = looks[in_maximum::walkabout_picture];
        store_palette(walker, looks[in_maximum::walkabout_palette], picture);
        store_picture(walker, picture);
    }
}

void load_npc_sprites() {
    load_party_walkabouts();
    for (int definition = 0; definition < npc_definition_count; ++definition) {
        reload_npc_picture(definition);
        reload_npc_palette(definition);
    }
}

// Leaves both palettes as they are; a changed palette field needs reload_npc_palette as well.
void reload_npc_picture(int definition) {
    NpcDefinition& kind = npc_definitions[definition];
    store_picture(place_of_npc(definition), kind.picture);
    // The definition owns its frames, so the old ones are released before the handle is
    // overwritten.
    frameunload(kind.frames);
    kind.frames = load_sprite_frames(SpriteKind::walkabout, kind.picture);
}

void reload_npc_palette(int definition) {
    NpcDefinition& kind = npc_definitions[definition];
    store_palette(place_of_npc(definition), kind.palette, kind.picture);
    spritepaletterelease(kind.colours);
    kind.colours =
        spritepaletteget(game_lump(".pal"), kind.palette, SpriteKind::walkabout, kind.picture);
}

void draw_walker(int walker, int picture, int x, int y, int page) {
    draw_from_store(walker, picture, x, y, page);
}

void draw_stored_npc(int definition, int picture, int x, int y, int page) {
    draw_from_store(place_of_npc(definition), picture, x, y, page);
}
