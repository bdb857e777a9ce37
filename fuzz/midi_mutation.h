// Changes to a MIDI song that an author's tools or a damaged file might make: events taken out,
// retimed, turned into other kinds or repeated, tempo and division at their edges. Songs whose
// events all come at one moment, or whose last event is one that the synthesizer leaves out, turn
// up far more often so than by changing bytes.
#pragma once

#include "engine/files.h"
#include "fuzz/dice.h"

namespace fuzz {

// Falls back on changing bytes where the song cannot be read as one.
void mutate_midi(Bytes& song, Dice& dice);

} // namespace fuzz
