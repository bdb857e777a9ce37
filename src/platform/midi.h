// Looking through a MIDI file before the synthesizer gets it. The synthesizer works with the mixer
// locked: asked to loop a song that takes no time or that it cannot read, it goes round for ever,
// and a flood of notes holds up every audio call.
#pragma once

#include <cstdint>
#include <span>

namespace platform {

enum class MidiPlay {
    looped, // any ordinary song
    once,   // damaged, or too short to be repeated
    never,  // far more events than could be heard
};

MidiPlay safe_way_to_play(std::span<const std::uint8_t> file);

} // namespace platform
