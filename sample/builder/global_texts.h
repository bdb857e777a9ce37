// The ".stt" lump: the game's wording of the fixed words on screen.
#pragma once

#include "builder/bytes.h"

#include <map>
#include <string>

namespace builder {

// The texts by number, over plain names for the stats. The lump ends with the last of them; texts
// before that which are not given get the player's own wording.
Bytes global_texts_lump(const std::map<int, std::string>& texts);

} // namespace builder
