// Looking through a MIDI file before the synthesizer gets it. The synthesizer works with the mixer
// locked: asked to loop a song that takes it no time, it goes round for ever, and a flood of events
// holds up every audio call. A song that it cannot read it does not play at all, not even the notes
// before the part that it does not understand.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace platform {

// The song in the one form that the synthesizer is handed: every event as the synthesizer reads
// it, with its status written out, and none of those that it leaves out (escapes, meta events but
// text, lyrics, tempo and end of track, empty system-exclusive messages), their time going to the
// next event kept. Every track ends with an end-of-track event at the tick of its last event, as
// the synthesizer would otherwise lose the time after the last event that it keeps. Empty when the
// synthesizer could not read the file.
std::vector<std::uint8_t> plain_midi(std::span<const std::uint8_t> file);

enum class MidiPlay {
    looped, // any ordinary song
    once,   // no time to repeat, a flood when repeated, or its time cannot be told
    never,  // unreadable, or a flood that would hold up the mixer even once
};

// For a song in the plain form, timed as the synthesizer times it at the mixer's sample rate, in
// audio calls of 4096 samples.
MidiPlay safe_way_to_play(std::span<const std::uint8_t> plain, int sample_rate = 22050);

} // namespace platform
