/*
 * Makes MIDI, WAVE and Ogg data in memory, along with a tiny song and sound to use as defaults.
 * MIDI numbers go high byte first through a helper of its own, the others low byte first through
 * the shared ones. Chunk lengths are worked out before their data is appended; only the Ogg
 * checksum is filled in afterwards.
 */
#include "builder/audio.h"

#include "platform/ogg.h"

namespace builder {
namespace {

void append_big_endian(Bytes& bytes, std::size_t value, int width) {
    // A value of 480 in two bytes gives 1 and 224.
    for (int byte = width - 1; byte >= 0; --byte)
        bytes.push_back(static_cast<std::uint8_t>(value >> 8 * byte));
}

} // namespace

Bytes midi_song(int format, int ticks_per_beat, const std::vector<Bytes>& tracks) {
    Bytes bytes;
    append_text(bytes, "MThd");
    // The header holds three numbers of two bytes each, 6 bytes in all.
    append_big_endian(bytes, 6, 4);
    append_big_endian(bytes, format, 2);
    append_big_endian(bytes, tracks.size(), 2);
    append_big_endian(bytes, ticks_per_beat, 2);
    for (const Bytes& track : tracks) {
        append_text(bytes, "MTrk");
        append_big_endian(bytes, track.size(), 4);
        append(bytes, track);
    }
    return bytes;
}

Bytes midi_file(const std::vector<Bytes>& tracks, int ticks_per_beat) {
    constexpr int together = 1;
    std::vector<Bytes> closed = tracks;
    // An "end of track" event after a delta time of 0. It has to be added before midi_song writes
    // the track's size, which must include it.
    for (Bytes& track : closed)
        append(track, {0, 0xFF, 0x2F, 0});
    return midi_song(together, ticks_per_beat, closed);
}

Bytes wave_file(std::span<const int> samples) {
    const int data_bytes = 2 * static_cast<int>(samples.size());
    Bytes bytes;
    append_text(bytes, "RIFF");
    // Counts all that follows this number: 36 more header bytes and the samples. For 64 samples
    // that is 36 + 128 = 164.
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

Bytes ogg_page(int flags, std::int64_t position, int number, const std::vector<Bytes>& packets) {
    constexpr int stream = 1, checksum_at = 22;
    Bytes page;
    append_text(page, "OggS");
    append(page, {0, static_cast<std::uint8_t>(flags)});
    append_long(page, static_cast<int>(position));
    append_long(page, static_cast<int>(position >> 32));
    // The last 0 holds the checksum's place at byte 22, after 4 + 2 + 8 + 4 + 4 bytes. The
    // checksum is taken while these bytes are still 0.
    for (const int number_or_room : {stream, number, 0})
        append_long(page, number_or_room);
    page.push_back(static_cast<std::uint8_t>(packets.size()));
    for (const Bytes& packet : packets)
        page.push_back(static_cast<std::uint8_t>(packet.size()));
    for (const Bytes& packet : packets)
        append(page, packet);
    const std::uint32_t checksum = platform::ogg_page_checksum(page);
    for (int byte = 0; byte < 4; ++byte)
        page[checksum_at + byte] = static_cast<std::uint8_t>(checksum >> 8 * byte);
    return page;
}

AudioFile plain_song(const std::string& name) {
    // The note ends 96 ticks after it starts, which is one beat at 96 ticks a beat.
    const Bytes middle_c{0, 0x90, 60, 80, 96, 0x80, 60, 0};
    return {name, ".mid", midi_file({middle_c}, 96)};
}

AudioFile plain_sound(const std::string& name) {
    return {name, ".wav", wave_file(std::vector<int>(64, 4000))};
}

} // namespace builder
