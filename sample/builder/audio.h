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

// Each track is its events, delta times included, as they stand.
Bytes midi_song(int format, int ticks_per_beat, const std::vector<Bytes>& tracks);
// Tracks that play together, each without the closing "end of track".
Bytes midi_file(const std::vector<Bytes>& tracks, int ticks_per_beat);

// One channel of 16-bit samples.
constexpr int wave_sample_rate = 22050;
Bytes wave_file(std::span<const int> samples);

// One Ogg page of stream 1, holding whole packets of less than 255 bytes each. The flags are 2 on
// the first page and 4 on the last; the position counts the samples up to the page's end.
Bytes ogg_page(int flags, std::int64_t position, int number, const std::vector<Bytes>& packets);

AudioFile plain_song(const std::string& name = "");  // one note
AudioFile plain_sound(const std::string& name = ""); // a click

} // namespace builder
