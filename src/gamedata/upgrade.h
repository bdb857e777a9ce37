// Brings the unpacked lumps of a game made by an older editor up to the current format.
#pragma once

#include "engine/font.h"

// Needs gen and the game's font loaded; the oldest games get the built-in font instead.
void rpgfix(Font& font);
