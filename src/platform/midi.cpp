#include "platform/midi.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace platform {

namespace {

constexpr int max_events_per_second = 4000; // four times what a MIDI cable can carry

// What the synthesizer reads.
constexpr int header_bytes = 6;
constexpr int last_format = 2;
constexpr int max_tracks = 127;
constexpr int max_ticks_per_quarter = 0x7FFF; // above this it is a frame rate
constexpr std::int64_t max_track_bytes = 1 << 30;
// What it counts without overflowing.
constexpr std::int64_t max_tick = 0x7FFFFFFF;

constexpr int quantity_bytes = 4, quantity_bits = 7;
constexpr std::int64_t max_quantity = (std::int64_t{1} << quantity_bytes * quantity_bits) - 1;
constexpr int more_to_come = 0x80; // in each byte of a quantity but the last

constexpr int opening_tempo = 500'000; // microseconds a quarter note

namespace status {
constexpr int first = 0x80;
constexpr int first_with_one_byte = 0xC0, last_with_one_byte = 0xDF;
constexpr int system_exclusive = 0xF0;
constexpr int escape = 0xF7;
constexpr int meta = 0xFF;
} // namespace status

namespace meta {
constexpr int end_of_track = 0x2F;
constexpr int tempo = 0x51;
constexpr int frame_offset = 0x54;
constexpr int time_signature = 0x58;
constexpr int key_signature = 0x59;
} // namespace meta

enum class EventKind { channel, system_exclusive, escape, meta };

struct Event {
    std::int64_t delta = 0;          // ticks since the event before
    std::int64_t start = 0, end = 0; // of the event's bytes after its delta
    EventKind kind = EventKind::channel;
    bool ends_track = false;
    int tempo = 0; // from here on; 0 leaves it as it is
};

struct Reading {
    std::span<const std::uint8_t> file;
    std::int64_t position = 0;
    bool unreadable = false; // the synthesizer would play nothing
    bool untimed = false;    // it plays, but how long it takes cannot be told
};

struct Header {
    std::int64_t tracks = 0;
    int ticks_per_quarter = 0;
};

void require(Reading& song, bool condition) {
    song.unreadable = song.unreadable || !condition;
}

void skip(Reading& song, std::int64_t bytes) {
    song.position += bytes;
    require(song, song.position <= std::ssize(song.file));
}

// Big-endian.
std::int64_t read_number(Reading& song, int bytes) {
    skip(song, bytes);
    std::int64_t number = 0;
    for (int back = bytes; back > 0 && !song.unreadable; --back)
        number = number << 8 | song.file[song.position - back];
    return number;
}

std::int64_t read_quantity(Reading& song) {
    std::int64_t number = 0;
    for (int bytes = 0; bytes < quantity_bytes; ++bytes) {
        const std::int64_t byte = read_number(song, 1);
        number = number << quantity_bits | (byte & ~more_to_come);
        if (byte < more_to_come)
            return number;
    }
    song.unreadable = true;
    return 0;
}

void append_quantity(std::vector<std::uint8_t>& bytes, std::int64_t number) {
    for (int shift = (quantity_bytes - 1) * quantity_bits; shift > 0; shift -= quantity_bits) {
        if (number >> shift != 0)
            bytes.push_back(more_to_come | (number >> shift & ~more_to_come));
    }
    bytes.push_back(number & ~more_to_come);
}

// Gives the length of the chunk's data.
std::int64_t read_chunk_start(Reading& song, std::string_view name) {
    for (const char letter : name)
        require(song, read_number(song, 1) == letter);
    return read_number(song, 4);
}

Header read_header(Reading& song) {
    require(song, read_chunk_start(song, "MThd") == header_bytes);
    require(song, read_number(song, 2) <= last_format);
    const std::int64_t tracks = read_number(song, 2);
    const Header header{tracks, static_cast<int>(read_number(song, 2))};
    require(song, header.tracks <= max_tracks && header.ticks_per_quarter <= max_ticks_per_quarter);
    song.untimed = song.untimed || header.ticks_per_quarter == 0;
    return header;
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

void read_meta_event(Reading& song, Event& event) {
    event.kind = EventKind::meta;
    const std::int64_t type = read_number(song, 1);
    const std::int64_t length = read_quantity(song);
    require(song, length == fixed_length(type).value_or(length));
    if (type == meta::tempo) {
        event.tempo = static_cast<int>(read_number(song, 3));
        song.untimed = song.untimed || event.tempo == 0;
    } else {
        skip(song, length);
    }
    event.ends_track = type == meta::end_of_track;
}

// An event may leave out its status byte when that is the same as the one before. The synthesizer
// remembers the status of every event for that, a meta or system-exclusive event's too: a data byte
// after a meta event begins another meta event, of that type. An escape event leaves the status
// alone, so that the events around one that is taken out keep their meaning.
Event read_event(Reading& song, std::int64_t& running_status) {
    Event event{.delta = read_quantity(song)};
    event.start = song.position;
    const std::int64_t byte = read_number(song, 1);
    if (byte == status::escape) {
        event.kind = EventKind::escape;
        skip(song, read_quantity(song));
        event.end = song.position;
        return event;
    }
    if (byte >= status::first)
        running_status = byte;
    else
        --song.position;

    if (running_status == status::meta) {
        read_meta_event(song, event);
    } else if (running_status == status::system_exclusive) {
        event.kind = EventKind::system_exclusive;
        skip(song, read_quantity(song));
    } else {
        require(song, running_status >= status::first && running_status < status::system_exclusive);
        const bool one_byte = running_status >= status::first_with_one_byte &&
                              running_status <= status::last_with_one_byte;
        skip(song, one_byte ? 1 : 2);
    }
    event.end = song.position;
    return event;
}

// Hands each event of the track at the reading position to visit, as far as the track makes
// sense, and gives the end of the track's chunk. The reading stops after the end-of-track event.
// An event that begins inside the chunk is read whole, as the synthesizer does, and when it runs
// past the chunk the track ends with it and the next one begins where it ends.
template <typename Visit>
std::int64_t read_track(Reading& song, Visit visit) {
    const std::int64_t length = read_chunk_start(song, "MTrk");
    require(song, length <= max_track_bytes);
    const std::int64_t end = song.position + length;
    std::int64_t running_status = 0;
    while (song.position < end && !song.unreadable) {
        const Event event = read_event(song, running_status);
        if (song.unreadable)
            break;
        visit(event);
        if (event.ends_track)
            break;
    }
    return end;
}

struct TimedEvent {
    std::int64_t tick = 0;
    int tempo = 0;
};

struct Song {
    Reading reading;
    int ticks_per_quarter = 0;
    std::vector<TimedEvent> events;
};

// The events of all tracks in the order of their times, as far as the file makes sense.
Song read_song(std::span<const std::uint8_t> file) {
    Song song{.reading{.file = file}};
    Reading& reading = song.reading;
    const Header header = read_header(reading);
    song.ticks_per_quarter = header.ticks_per_quarter;
    for (int track = 0; track < header.tracks && !reading.unreadable; ++track) {
        std::int64_t tick = 0;
        const std::int64_t end = read_track(reading, [&](const Event& event) {
            require(reading, event.kind != EventKind::escape);
            tick += event.delta;
            reading.untimed = reading.untimed || tick > max_tick;
            song.events.push_back({tick, event.tempo});
        });
        // Many files overstate the length of their last track, which does no harm.
        reading.position = std::max(reading.position, end);
    }
    std::ranges::stable_sort(song.events, {}, &TimedEvent::tick);
    return song;
}

std::span<const std::uint8_t> bytes_between(std::span<const std::uint8_t> file, std::int64_t start,
                                            std::int64_t end) {
    end = std::min(end, std::ssize(file));
    return start < end ? file.subspan(start, end - start) : std::span<const std::uint8_t>();
}

void append(std::vector<std::uint8_t>& bytes, std::span<const std::uint8_t> more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

void append_chunk(std::vector<std::uint8_t>& bytes, std::string_view name,
                  const std::vector<std::uint8_t>& data) {
    bytes.insert(bytes.end(), name.begin(), name.end());
    const std::size_t length = data.size();
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(length >> shift & 0xFF);
    append(bytes, data);
}

} // namespace

MidiPlay safe_way_to_play(std::span<const std::uint8_t> file) {
    const Song song = read_song(file);
    if (song.reading.unreadable)
        return MidiPlay::never;
    // Without a division the ticks are counted as long as they can be; what comes at one tick still
    // comes at once.
    const int ticks_per_quarter = std::max(song.ticks_per_quarter, 1);
    std::int64_t tick = 0;
    int tempo = opening_tempo, events_this_second = 0;
    double now = 0, second_began = 0;
    for (const TimedEvent& event : song.events) {
        now += static_cast<double>(event.tick - tick) * tempo / ticks_per_quarter / 1e6;
        tick = event.tick;
        tempo = event.tempo > 0 ? event.tempo : tempo;
        if (now >= second_began + 1) {
            second_began = now;
            events_this_second = 0;
        }
        if (++events_this_second > max_events_per_second)
            return MidiPlay::never;
    }
    // The time of any event counts toward the song's length, as the synthesizer waits for it.
    // Repeating a short song can make a flood, too.
    const double time_needed = static_cast<double>(song.events.size()) / max_events_per_second;
    const bool loops = !song.reading.untimed && now > 0 && now >= time_needed;
    return loops ? MidiPlay::looped : MidiPlay::once;
}

std::vector<std::uint8_t> without_escapes(std::span<const std::uint8_t> file) {
    Reading song{.file = file};
    const Header header = read_header(song);
    std::vector<std::uint8_t> stripped;
    append(stripped, bytes_between(file, 0, song.position));
    bool stripping = false, fits = true;
    for (int track = 0; track < header.tracks && !song.unreadable; ++track) {
        std::vector<std::uint8_t> events;
        std::int64_t carried = 0; // ticks of the escape events taken out since the last event kept
        const std::int64_t end = read_track(song, [&](const Event& event) {
            carried += event.delta;
            if (event.kind == EventKind::escape) {
                stripping = true;
                return;
            }
            fits = fits && carried <= max_quantity;
            append_quantity(events, carried);
            append(events, bytes_between(file, event.start, event.end));
            carried = 0;
        });
        if (carried > 0) { // a track without an end-of-track event after its last escape
            fits = fits && carried <= max_quantity;
            append_quantity(events, carried);
            events.insert(events.end(), {status::meta, meta::end_of_track, 0});
        }
        append(events, bytes_between(file, song.position, end)); // what follows its end
        append_chunk(stripped, "MTrk", events);
        song.position = std::max(song.position, end);
    }
    append(stripped, bytes_between(file, song.position, std::ssize(file)));
    if (song.unreadable || !stripping || !fits)
        return {file.begin(), file.end()};
    return stripped;
}

} // namespace platform
