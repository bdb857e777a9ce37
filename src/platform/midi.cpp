#include "platform/midi.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

namespace platform {

namespace {

constexpr double shortest_loop_seconds = 0.05;
constexpr int max_events_per_second = 4000; // four times what a MIDI cable can carry

// What the synthesizer accepts.
constexpr int header_bytes = 6;
constexpr int last_format = 2;
constexpr int max_tracks = 127;
constexpr int max_ticks_per_quarter = 0x7FFF; // above this it is a frame rate
constexpr std::int64_t max_track_bytes = 1 << 30;
constexpr std::int64_t max_tick = 0x7FFFFFFF;

constexpr int opening_tempo = 500'000; // microseconds a quarter note

namespace status {
constexpr int first = 0x80;
constexpr int first_with_one_byte = 0xC0, last_with_one_byte = 0xDF;
constexpr int system_exclusive = 0xF0;
constexpr int meta = 0xFF;
} // namespace status

namespace meta {
constexpr int end_of_track = 0x2F;
constexpr int tempo = 0x51;
constexpr int frame_offset = 0x54;
constexpr int time_signature = 0x58;
constexpr int key_signature = 0x59;
} // namespace meta

struct Event {
    std::int64_t tick = 0;
    int tempo = 0;      // from here on; 0 leaves it as it is
    bool timed = false; // the synthesizer waits for it, rather than passing it over
};

struct Reading {
    std::span<const std::uint8_t> file;
    std::int64_t position = 0;
    bool damaged = false;
    int ticks_per_quarter = 0;
    std::vector<Event> events;
};

void require(Reading& song, bool condition) {
    song.damaged = song.damaged || !condition;
}

void skip(Reading& song, std::int64_t bytes) {
    song.position += bytes;
    require(song, song.position <= std::ssize(song.file));
}

// Big-endian.
std::int64_t read_number(Reading& song, int bytes) {
    skip(song, bytes);
    std::int64_t number = 0;
    for (int back = bytes; back > 0 && !song.damaged; --back)
        number = number << 8 | song.file[song.position - back];
    return number;
}

// Up to four bytes of seven bits; bit 7 is set in all but the last.
std::int64_t read_quantity(Reading& song) {
    std::int64_t number = 0;
    for (int bytes = 0; bytes < 4; ++bytes) {
        const std::int64_t byte = read_number(song, 1);
        number = number << 7 | (byte & 0x7F);
        if (byte < 0x80)
            return number;
    }
    song.damaged = true;
    return 0;
}

// Gives the length of the chunk's data.
std::int64_t read_chunk_start(Reading& song, std::string_view name) {
    for (const char letter : name)
        require(song, read_number(song, 1) == letter);
    return read_number(song, 4);
}

std::optional<int> fixed_length(std::int64_t meta_type) {
    switch (meta_type) {
    case meta::end_of_track:
        return 0;
    case meta::key_signature:
        return 2;
    case meta::tempo:
        return 3;
    case meta::time_signature:
        return 4;
    case meta::frame_offset:
        return 5;
    default:
        return std::nullopt;
    }
}

// False at the end of the track.
bool read_meta_event(Reading& song, Event& event) {
    const std::int64_t type = read_number(song, 1);
    const std::int64_t length = read_quantity(song);
    require(song, length == fixed_length(type).value_or(length));
    if (type == meta::tempo) {
        event.tempo = static_cast<int>(read_number(song, 3));
        require(song, event.tempo > 0);
    } else {
        skip(song, length);
    }
    event.timed = type == meta::end_of_track;
    return type != meta::end_of_track;
}

// An event may leave out its status byte when that is the same as the one before.
bool read_event(Reading& song, Event& event, std::int64_t& running_status) {
    if (const std::int64_t byte = read_number(song, 1); byte >= status::first)
        running_status = byte;
    else
        --song.position;

    if (running_status == status::meta)
        return read_meta_event(song, event);
    require(song, running_status >= status::first && running_status <= status::system_exclusive);
    event.timed = running_status != status::system_exclusive;
    const bool one_byte = running_status >= status::first_with_one_byte &&
                          running_status <= status::last_with_one_byte;
    skip(song, !event.timed ? read_quantity(song) : one_byte ? 1 : 2);
    return true;
}

void read_track(Reading& song) {
    const std::int64_t length = read_chunk_start(song, "MTrk");
    require(song, length <= max_track_bytes);
    const std::int64_t end = song.position + length;
    std::int64_t tick = 0, running_status = 0;
    for (bool more = true; more && song.position < end && !song.damaged;) {
        tick += read_quantity(song);
        require(song, tick <= max_tick);
        more = read_event(song, song.events.emplace_back(Event{tick}), running_status);
    }
    // Many files overstate the length of their last track, which does no harm.
    song.position = std::max(song.position, end);
}

// The events of all tracks in the order of their times, as far as the file makes sense.
Reading read_song(std::span<const std::uint8_t> file) {
    Reading song;
    song.file = file;
    require(song, read_chunk_start(song, "MThd") == header_bytes);
    require(song, read_number(song, 2) <= last_format);
    const std::int64_t tracks = read_number(song, 2);
    song.ticks_per_quarter = static_cast<int>(read_number(song, 2));
    require(song, tracks <= max_tracks && song.ticks_per_quarter > 0 &&
                      song.ticks_per_quarter <= max_ticks_per_quarter);
    for (int track = 0; track < tracks && !song.damaged; ++track)
        read_track(song);
    std::ranges::stable_sort(song.events, {}, &Event::tick);
    return song;
}

} // namespace

MidiPlay safe_way_to_play(std::span<const std::uint8_t> file) {
    const Reading song = read_song(file);
    std::int64_t tick = 0;
    int tempo = opening_tempo, events_this_second = 0;
    double now = 0, second_began = 0, length = 0;
    for (const Event& event : song.events) {
        now += static_cast<double>(event.tick - tick) * tempo / song.ticks_per_quarter / 1e6;
        tick = event.tick;
        tempo = event.tempo > 0 ? event.tempo : tempo;
        length = event.timed ? now : length;
        if (now >= second_began + 1) {
            second_began = now;
            events_this_second = 0;
        }
        if (++events_this_second > max_events_per_second)
            return MidiPlay::never;
    }
    // Repeating a short song can make a flood, too.
    const double time_needed = static_cast<double>(song.events.size()) / max_events_per_second;
    const bool loops = !song.damaged && length >= std::max(shortest_loop_seconds, time_needed);
    return loops ? MidiPlay::looped : MidiPlay::once;
}

} // namespace platform
