// Any bytes as an old song. What comes of it goes to the mixer, so it must be sound MIDI.
#include "engine/bam_to_midi.h"
#include "fuzz/harness.h"

namespace fuzz {
namespace {

constexpr std::size_t first_event = 22; // behind the header and the track's name and length
constexpr int meta_event = 0xFF, end_of_track = 0x2F, program_change = 0xC0;

bool is_sound_track(const Bytes& midi) {
    std::size_t at = first_event;
    const auto next = [&] { return at < midi.size() ? midi[at++] : 0; };
    while (at < midi.size()) {
        for (int length = 1; next() >= 0x80; ++length) // the delay
            if (length == 4)
                return false;
        const int status = next();
        if (status == meta_event) {
            const int type = next(), length = next();
            at += length;
            if (type == end_of_track)
                return at == midi.size();
        } else if (status < 0x80 || next() >= 0x80 ||
                   ((status & 0xF0) != program_change && next() >= 0x80)) {
            return false;
        }
    }
    return false;
}

std::vector<Bytes> seeds() {
    // clang-format off
    return {{'C', 'B', 'M', 'F',
             0x30, 0x01, 0x01, 0x4B, 0x83, 0xF2, 0x92, 0x50, 0x76, 0x00, 0x00, 0x06, // an instrument
             0x50, 0x80, 0x10, 60, 0x8F, 0x20, 0x60, 2,                              // a note, repeated
             0x51, 0x80, 0x11, 64, 0xFF, 0x70, 0x61, 255, 0x80, 0x00}};              // a chorus
    // clang-format on
}

void run(const Bytes& input) {
    filewriteall("song.bam", input);
    bammidiconvert("song.bam", "song.mid");
    require(!fileexists("song.mid") || is_sound_track(file_bytes("song.mid")), "the MIDI is sound");
}

} // namespace

const Target target{.seeds = seeds, .mutate = mutate_bytes, .run = run};

} // namespace fuzz
