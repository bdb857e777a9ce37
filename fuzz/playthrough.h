// Running the whole player on a plan.
#pragma once

#include "fuzz/plan.h"

namespace fuzz {

// Plans damage the save file under this name, as if it were a lump.
inline const std::string save_file_name = "game.sav";

struct Additions {
    Bytes save_file;
    Bytes script; // compiled; it becomes script_id::added
};

// Damages the rich game and plays it. At the plan's end the window is closed, which must end the
// program whatever it is doing.
void play(const Plan& plan, const Additions& additions = {});

// The byte at which a lump's words begin to line up: 1 behind a BSAVE header, else 0.
int first_word_of(const Bytes& lump);

} // namespace fuzz
