/*
 * Cuts tilesets out of drawn pages and runs the small programs that move their animated ranges.
 * tileanimstep advances the state of each range by one tick, handing single operations to
 * run_operation. The offset built up there is left unwrapped; tileshown wraps the final tile
 * number, once the caller has worked out where the ranges start.
 */
#include "engine/tileset.h"

#include "engine/numbers.h"
#include "engine/pages.h"

#include <algorithm>

namespace {

constexpr int tiles_per_row = page_width / tile_size;
constexpr int program_length = tile_anim_word::arguments - tile_anim_word::operations;
constexpr int max_operations_per_tick = 10;

// The position moves on before the switch, wrapping after the ninth operation, so that `end` and
// `if_tag` can overrule it by setting it back to 0.
void run_operation(TileAnimState& state, const TileAnimProgram& program, TagTest holds) {
    const int index = wrap_into(state.operation, program_length);
    const int argument = program[tile_anim_word::arguments + index];
    state.operation = (index + 1) % program_length;

    switch (program[tile_anim_word::operations + index]) {
    // An `end` in the first slot, as in an empty program, keeps the offset as it is.
    case tile_anim_operation::end:
        if (index != 0)
            state.offset = 0;
        state.operation = 0;
        break;
    case tile_anim_operation::up:
        state.offset -= tiles_per_row * argument;
        break;
    case tile_anim_operation::down:
        state.offset += tiles_per_row * argument;
        break;
    case tile_anim_operation::right:
        state.offset += argument;
        break;
    case tile_anim_operation::left:
        state.offset -= argument;
        break;
    case tile_anim_operation::wait:
        state.wait = argument;
        break;
    // A failed condition clears the whole state, so the range also returns to its starting tile.
    case tile_anim_operation::if_tag:
        if (!holds(argument, false))
            state = {};
        break;
    }
}

} // namespace

void tilesetfrompage(SpriteFrame& tiles, int page) {
    tiles = framecreate(tile_size, tileset_tile_count * tile_size);
    for (int number = 0; number < tileset_tile_count; ++number) {
        // Tile 37 lies in column 5 of row 2, at page pixel (100, 40). The frame is one tile wide,
        // so its 400 pixels go in as one block from 14800 on.
        const SpriteFrame tile =
            framecapture(page, number % tiles_per_row * tile_size,
                         number / tiles_per_row * tile_size, tile_size, tile_size, false);
        std::ranges::copy(tile.image, tiles.image.begin() + number * tile_size * tile_size);
    }
    framemaskzero(tiles);
}

void tilesetframefree(SpriteFrame& tiles) {
    tiles = {};
}

int tileshown(int value, const AnimatedStarts& starts) {
    // Value 210 gives 50, which is entry 2 of the second range: with starts[1] at 100 it shows
    // tile 102.
    const int animated = value - tileset_tile_count;
    if (is_index(animated, tile_animation_count * animated_range_length))
        value = starts[animated / animated_range_length] + animated % animated_range_length;
    return wrap_into(value, tileset_tile_count);
}

void tileanimstep(TileAnimStates& states, const TileAnimPrograms& programs, TagTest holds) {
    for (int range = 0; range < tile_animation_count; ++range) {
        // A paused range keeps its offset and its remaining wait.
        if (holds(programs[range][tile_anim_word::pause_condition], false))
            continue;
        TileAnimState& state = states[range];
        state.wait = maxvalue(state.wait - 1, 0);
        // A wait of 3 resumes on the third tick after it. The limit ends the tick for a program
        // that never waits.
        for (int done = 0; done < max_operations_per_tick && state.wait == 0; ++done)
            run_operation(state, programs[range], holds);
    }
}
