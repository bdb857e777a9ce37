#include "builder/audio.h"

namespace builder {
namespace {

void append_big_endian(Bytes& bytes, std::size_t value, int width) {
    for (int byte = width - 1; byte >= 0; --byte)
        bytes.push_back(static_cast<std::uint8_t>(value >> 8 * byte));
}

} // namespace

Bytes midi_file(const std::vector<Bytes>& tracks, int ticks_per_beat) {
    Bytes bytes;
    append_text(bytes, "MThd");
    append_big_endian(bytes, 6, 4);
    append_big_endian(bytes, 1, 2); // the tracks play together
    append_big_endian(bytes, tracks.size(), 2);
    append_big_endian(bytes, ticks_per_beat, 2);
    for (Bytes track : tracks) {
        append(track, {0, 0xFF, 0x2F, 0});
        append_text(bytes, "MTrk");
        append_big_endian(bytes, track.size(), 4);
        append(bytes, track);
    }
    return bytes;
}

Bytes wave_file(std::span<const int> samples) {
    const int data_bytes = 2 * static_cast<int>(samples.size());
    Bytes bytes;
    append_text(bytes, "RIFF");
    append_long(bytes, 36 + data_bytes);
    append_text(bytes, "WAVEfmt ");
    append_long(bytes, 16);
    append_words(bytes, {1, 1}); // uncompressed, one channel
    append_long(bytes, wave_sample_rate);
    append_long(bytes, 2 * wave_sample_rate);
    append_words(bytes, {2, 16}); // bytes and bits to a sample
    append_text(bytes, "data");
    append_long(bytes, data_bytes);
    append_words(bytes, samples);
    return bytes;
}

AudioFile plain_song(const std::string& name) {
    const Bytes middle_c{0, 0x90, 60, 80, 96, 0x80, 60, 0};
    return {name, ".mid", midi_file({middle_c}, 96)};
}

AudioFile plain_sound(const std::string& name) {
    return {name, ".wav", wave_file(std::vector<int>(64, 4000))};
}

} // namespace builder
