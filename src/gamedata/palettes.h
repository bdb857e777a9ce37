// Colour at its three levels: master palettes, the 16-colour palettes of sprites, and the
// interface colours; and the fades to and from the game's palette.
#pragma once

#include "engine/files.h"
#include "engine/sprite_cache.h"
#include "engine/ui_colors.h"
#include "engine/video.h"
#include "gamedata/sprite_kinds.h"

#include <array>
#include <span>
#include <string>

inline Palette game_palette{};

void builtinmasterpalette(Palette& palette);
void loadmasterpalette(Palette& palette, int number);
void savemasterpalette(const Palette& palette, int number);
// The whole of a "palettes.bin" that holds just this palette.
Bytes master_palette_lump(const Palette& palette);

// Old palettes and scripts give colour components as 0..63.
constexpr int component_from_6_bits(int value) {
    return value == 0 ? 0 : value * 4 + 3;
}

extern const UIColorSet defaultuicolors;
extern const UIColorSet legacyuicolors;

// The colours of a master palette; the default ones when the game has none for it.
void loaduicolors(UIColorSet& colours, int number);
void SaveUIColors(const UIColorSet& colours, int number);

// Loads a master palette and its interface colours into game_palette and ui_colors.
void use_master_palette(int number);

inline bool screen_faded_in = false;
void fadescreenin();
void fadescreenout(int red, int green, int blue);

// Palettes for the 4-bit sprite arrays, two colours to a word. The walkers have slots 0..3 and the
// map's NPC definitions 4..39; battles borrow the rest.
constexpr int palette_slot_count = 56;
constexpr int palette_slot_words = 8;
inline std::array<int, palette_slot_count * palette_slot_words + 1> palette_slots{};

// One record of ".pal", a word to each two colours with the lower one in the low byte, as a
// palette slot holds it.
using Palette16 = std::array<int, palette_slot_words>;

// ".pal" starts with a record of this mark and the last palette's number. Without the mark it has
// the old form: a BSAVE file of 100 palettes.
constexpr int sprite_palette_mark = 4444;
constexpr int sprite_palette_bytes = 2 * palette_slot_words;
constexpr int old_sprite_palette_count = 100;
using OldSpritePalettes = std::array<int, old_sprite_palette_count * palette_slot_words>;
OldSpritePalettes load_old_sprite_palettes();

// What nibspritedraw takes as the palette offset.
constexpr int palette_slot_offset(int slot) {
    return slot * palette_slot_words * 2;
}

// As a palette number: the sprite's own default.
constexpr int default_palette = -1;

void loadspritepalette(std::span<int> slots, int slot, int number, SpriteKind kind, int sprite);
std::string default_palettes_file(SpriteKind kind);
int defaultspritepalette(SpriteKind kind, int sprite);

// Through the cache; empty when there is no such palette.
SpritePaletteRef spritepaletteget(const std::string& file, int number, SpriteKind kind, int sprite);
