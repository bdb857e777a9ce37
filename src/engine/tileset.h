// Tilesets: 160 tiles of 20 x 20 pixels, and two small programs that animate ranges of them.
#pragma once

#include "engine/sprites.h"

#include <array>

constexpr int tile_size = 20;
constexpr int tileset_tile_count = 160;

// Map values from 160 up are animated: 48 for each of the two programs.
constexpr int tile_animation_count = 2;
constexpr int animated_range_length = 48;

using TileAnimProgram = std::array<int, 20>;
using TileAnimPrograms = std::array<TileAnimProgram, tile_animation_count>;

namespace tile_anim_word {
constexpr int start_tile = 0;
constexpr int pause_condition = 1; // a tag condition
constexpr int operations = 2;      // nine of them
constexpr int arguments = 11;
} // namespace tile_anim_word

namespace tile_anim_operation {
constexpr int end = 0; // back to the first operation
constexpr int up = 1;  // these four move the range within the tileset's picture
constexpr int down = 2;
constexpr int right = 3;
constexpr int left = 4;
constexpr int wait = 5;
constexpr int if_tag = 6; // go on while the condition holds, else start over
} // namespace tile_anim_operation

struct TileAnimState {
    int offset = 0; // in tiles
    int operation = 0;
    int wait = 0;
};
using TileAnimStates = std::array<TileAnimState, tile_animation_count>;

struct TilesetRecord {
    int number = 0;
    SpriteFrame tiles; // one above the other
    TileAnimStates states{};
    TileAnimPrograms programs{};
};

// Cuts a page, 16 tiles by 10, into a tileset's frame.
void tilesetfrompage(SpriteFrame& tiles, int page);
void tilesetframefree(SpriteFrame& tiles);

// The tile that a map value shows while the animated ranges begin at `starts`.
using AnimatedStarts = std::array<int, tile_animation_count>;
int tileshown(int value, const AnimatedStarts& starts);

using TagTest = bool (*)(int condition, bool fallback);
void tileanimstep(TileAnimStates& states, const TileAnimPrograms& programs, TagTest holds);
