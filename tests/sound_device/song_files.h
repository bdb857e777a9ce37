// Songs written byte by byte from the MIDI file format, for the tests and the fuzzer that play them
// through the real mixer.
#pragma once

#include "engine/files.h" // Bytes

#include <cstdint>
#include <string>
#include <vector>

namespace midi {

Bytes quantity(std::int64_t number); // as delta times and lengths are written

} // namespace midi

struct SongFile {
    std::string name;
    Bytes bytes;
    double seconds = 0; // how long it lasts, played once
};

// Songs of the kinds that music programs write, a few seconds long, with notes all through.
std::vector<SongFile> ordinary_songs();
