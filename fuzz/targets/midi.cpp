// Any bytes as a MIDI song, as the mixer looks through it before the synthesizer gets it.
#include "platform/midi.h"

#include "fuzz/harness.h"
#include "fuzz/midi_mutation.h"

namespace fuzz {
namespace {

std::vector<Bytes> seeds() {
    // A tempo track, then a note with an escape between its start and its end, running status, a
    // system-exclusive event and a marker.
    // clang-format off
    return {{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 2, 0, 96,
             'M', 'T', 'r', 'k', 0, 0, 0, 11,
             0, 0xFF, 0x51, 3, 0x07, 0xA1, 0x20,
             0, 0xFF, 0x2F, 0,
             'M', 'T', 'r', 'k', 0, 0, 0, 20,
             0, 0x90, 60, 96,
             0x30, 0xF7, 2, 0xF3, 1,
             0x30, 60, 0,
             0, 0xF0, 1, 0xF7,
             0x60, 0xFF, 0x06, 0}};
    // clang-format on
}

void run(const Bytes& input) {
    const Bytes plain = platform::plain_midi(input);
    platform::safe_way_to_play(plain);
    if (plain.empty())
        return;
    require(platform::plain_midi(plain) == plain, "the plain form is its own plain form");
    // Running status written out makes an event of two bytes one of three; a track without an end
    // gains one, with a delta of up to four bytes. The header allows no more than 127 tracks.
    constexpr std::size_t most_added_per_track = 7, most_tracks = 127;
    require(plain.size() <= input.size() * 3 / 2 + most_added_per_track * most_tracks,
            "the song does not grow beyond its status bytes and new track ends");
}

} // namespace

const Target target{.seeds = seeds, .mutate = mutate_midi, .run = run};

} // namespace fuzz
