// Songs and sound effects, and the two file formats that can be made here.
#pragma once

#include "builder/bytes.h"

#include <string>
#include <vector>

namespace builder {

struct AudioFile {
    std::string name;
    std::string extension; // as in ".mid"
    Bytes bytes;
};

// Each track is its events, delta times included, without the closing "end of track".
Bytes midi_file(const std::vector<Bytes>& tracks, int ticks_per_beat);

// One channel of 16-bit samples.
constexpr int wave_sample_rate = 22050;
Bytes wave_file(std::span<const int> samples);

AudioFile plain_song(const std::string& name = "");  // one note
AudioFile plain_sound(const std::string& name = ""); // a click

} // namespace builder
