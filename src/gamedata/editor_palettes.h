// Routines on palettes that are kept for the editor. The player calls none of them.
#pragma once

#include "gamedata/palettes.h"

#include <span>
#include <vector>

// The lump grows by blank palettes as needed.
void savespritepalette(std::span<const int> slots, int slot, int number);

// The default palette of each sprite of a kind.
std::vector<int> loaddefaultpalettes(SpriteKind kind, int sprite_count);
void savedefaultpalettes(SpriteKind kind, std::span<const int> numbers);
// Gives each sprite the palette of the first definition that shows it, else 0.
std::vector<int> guessdefaultpalettes(SpriteKind kind, int sprite_count);

// The nearest that a master palette comes to the built-in look of the interface.
void matchuicolors(UIColorSet& colours, const Palette& palette);

// To the debug log, as the source text of a table.
void dumpmasterpalette(const Palette& palette);
