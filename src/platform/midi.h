// Looking through a MIDI file before the synthesizer gets it. The synthesizer works with the mixer
// locked: asked to loop a song that takes no time or that it cannot read, it goes round for ever,
// and a flood of notes holds up every audio call. A song that it cannot read it does not play at
// all, not even the notes before the part that it does not understand.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

enum class MidiPlay {
    looped, // any ordinary song
    once,   // no time to repeat, a flood when repeated, or its time cannot be told
    never,  // unreadable to the synthesizer, or far more events than could be heard
};

MidiPlay safe_way_to_play(std::span<const std::uint8_t> file);

// The song without its escape events (status F7), which the synthesizer cannot read and which
// carry no notes. Their time goes to the event after them. A file without any, or one that does
// not make sense, comes back as it is.
std::vector<std::uint8_t> without_escapes(std::span<const std::uint8_t> file);

} // namespace platform
