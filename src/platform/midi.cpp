#include "platform/midi.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cmath>
#include <deque>
#include <optional>
#include <string_view>

namespace platform {

namespace {

// What the synthesizer reads.
constexpr int header_bytes = 6;
constexpr int chunk_start_bytes = 8; // its name and length
constexpr int last_format = 2;
constexpr int max_tracks = 127;
constexpr int max_ticks_per_quarter = 0x7FFF; // above this it is a frame rate
constexpr std::int64_t max_track_bytes = 1 << 30;
// It counts ticks in 32 bits, and beyond this it no longer keeps time.
constexpr std::int64_t max_tick = 0x7FFFFFFF;

constexpr int quantity_bytes = 4, quantity_bits = 7;
constexpr std::int64_t max_quantity = (std::int64_t{1} << quantity_bytes * quantity_bits) - 1;
constexpr int more_to_come = 0x80; // in each byte of a quantity but the last

namespace status {
constexpr int first = 0x80;
constexpr int note_off = 0x80, note_on = 0x90, key_pressure = 0xA0, controller = 0xB0,
              program = 0xC0, channel_pressure = 0xD0, pitch_bend = 0xE0;
constexpr int first_with_one_byte = 0xC0, last_with_one_byte = 0xDF;
constexpr int system_exclusive = 0xF0;
constexpr int escape = 0xF7;
constexpr int meta = 0xFF;

constexpr int kind(int status) {
    return status & 0xF0;
}
constexpr int channel(int status) {
    return status & 0x0F;
}
} // namespace status

namespace meta {
constexpr int text = 0x01;
constexpr int lyric = 0x05;
constexpr int end_of_track = 0x2F;
constexpr int tempo = 0x51;
constexpr int frame_offset = 0x54;
constexpr int time_signature = 0x58;
constexpr int key_signature = 0x59;
} // namespace meta

constexpr int reset_all_controllers = 121;

struct Event {
    std::int64_t delta = 0; // ticks since the event before
    int status = 0;         // as the synthesizer takes it, running status included
    // The bytes after the status byte, whether the file wrote that byte or left it to running
    // status: a meta event's type, a system-exclusive message's length, a channel event's data.
    std::int64_t body = 0, end = 0;
    int meta_type = -1;
    std::int64_t data = 0, data_length = 0; // of a meta or system-exclusive event
    int tempo = -1;                         // of a tempo event
};

bool ends_track(const Event& event) {
    return event.status == status::meta && event.meta_type == meta::end_of_track;
}

// Whether the synthesizer keeps the event; of those it leaves out, it gives the time to the next.
bool kept(const Event& event) {
    switch (event.status) {
    case status::escape:
        return false;
    case status::system_exclusive:
        return event.data_length > 0;
    case status::meta:
        return event.meta_type == meta::text || event.meta_type == meta::lyric ||
               event.meta_type == meta::tempo || event.meta_type == meta::end_of_track;
    default:
        return true;
    }
}

struct Reading {
    std::span<const std::uint8_t> file;
    std::int64_t position = 0;
    bool unreadable = false; // the synthesizer would play nothing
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

// Gives the length of the chunk's data.
std::int64_t read_chunk_start(Reading& song, std::string_view name) {
    for (const char letter : name)
        require(song, read_number(song, 1) == letter);
    return read_number(song, 4);
}

// Of the header's length the synthesizer looks at the low byte only.
Header read_header(Reading& song) {
    require(song, (read_chunk_start(song, "MThd") & 0xFF) == header_bytes);
    require(song, read_number(song, 2) <= last_format);
    const std::int64_t tracks = read_number(song, 2);
    const Header header{tracks, static_cast<int>(read_number(song, 2))};
    require(song, header.tracks <= max_tracks && header.ticks_per_quarter <= max_ticks_per_quarter);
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

void read_data(Reading& song, Event& event) {
    event.data_length = read_quantity(song);
    event.data = song.position;
    skip(song, event.data_length);
}

void read_meta_event(Reading& song, Event& event) {
    event.meta_type = static_cast<int>(read_number(song, 1));
    read_data(song, event);
    require(song, event.data_length == fixed_length(event.meta_type).value_or(event.data_length));
    if (event.meta_type == meta::tempo && !song.unreadable) {
        song.position = event.data;
        event.tempo = static_cast<int>(read_number(song, 3));
    }
}

// An event may leave out its status byte when that is the same as the one before. The synthesizer
// remembers the status of every event for that, a meta or system-exclusive event's too: a data byte
// after a meta event begins another meta event, of that type. An escape event leaves the status
// alone.
Event read_event(Reading& song, int& running_status) {
    Event event{.delta = read_quantity(song)};
    const int byte = static_cast<int>(read_number(song, 1));
    if (byte == status::escape) {
        event.status = status::escape;
        event.body = song.position;
        read_data(song, event);
        event.end = song.position;
        return event;
    }
    if (byte >= status::first)
        running_status = byte;
    else
        --song.position;
    event.status = running_status;
    event.body = song.position;

    if (running_status == status::meta) {
        read_meta_event(song, event);
    } else if (running_status == status::system_exclusive) {
        read_data(song, event);
    } else {
        require(song, running_status >= status::first && running_status < status::system_exclusive);
        const bool one_byte = running_status >= status::first_with_one_byte &&
                              running_status <= status::last_with_one_byte;
        skip(song, one_byte ? 1 : 2);
    }
    event.end = song.position;
    return event;
}

// Hands each event of the track at the reading position to visit, as far as the track makes sense,
// and leaves the reading where the next track begins. The reading stops after the end-of-track
// event. An event that begins inside the chunk is read whole, as the synthesizer does, and when it
// runs past the chunk the track ends with it and the next one begins where it ends. Many files
// overstate the length of their last track, which does no harm.
template <typename Visit>
void read_track(Reading& song, int& running_status, Visit visit) {
    const std::int64_t length = read_chunk_start(song, "MTrk");
    require(song, length <= max_track_bytes);
    const std::int64_t end = song.position + length;
    while (song.position < end && !song.unreadable) {
        const Event event = read_event(song, running_status);
        if (song.unreadable)
            break;
        visit(event);
        if (ends_track(event))
            break;
    }
    song.position = std::max(song.position, end);
}

// The running status goes on from one track into the next.
template <typename Visit>
Header read_song(Reading& song, Visit visit) {
    const Header header = read_header(song);
    int running_status = 0;
    for (int track = 0; track < header.tracks && !song.unreadable; ++track)
        read_track(song, running_status, [&](const Event& event) { visit(track, event); });
    return header;
}

std::span<const std::uint8_t> bytes_between(std::span<const std::uint8_t> file, std::int64_t start,
                                            std::int64_t end) {
    return file.subspan(start, end - start);
}

void append(std::vector<std::uint8_t>& bytes, std::span<const std::uint8_t> more) {
    bytes.insert(bytes.end(), more.begin(), more.end());
}

void append_quantity(std::vector<std::uint8_t>& bytes, std::int64_t number) {
    for (int shift = (quantity_bytes - 1) * quantity_bits; shift > 0; shift -= quantity_bits) {
        if (number >> shift != 0)
            bytes.push_back(more_to_come | (number >> shift & ~more_to_come));
    }
    bytes.push_back(number & ~more_to_come);
}

void append_chunk(std::vector<std::uint8_t>& bytes, std::string_view name,
                  const std::vector<std::uint8_t>& data) {
    bytes.insert(bytes.end(), name.begin(), name.end());
    const std::size_t length = data.size();
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes.push_back(length >> shift & 0xFF);
    append(bytes, data);
}

// One track of the plain form.
struct PlainTrack {
    std::vector<std::uint8_t> events;
    std::int64_t carried = 0; // ticks of the events left out since the last one kept
    bool ended = false;
    bool fits = true; // each delta fits in a quantity

    void add(std::span<const std::uint8_t> file, const Event& event) {
        carried += event.delta;
        if (!kept(event))
            return;
        put_delta();
        events.push_back(static_cast<std::uint8_t>(event.status));
        append(events, bytes_between(file, event.body, event.end));
        ended = ends_track(event);
    }

    void finish() {
        if (ended)
            return;
        put_delta();
        events.insert(events.end(), {status::meta, meta::end_of_track, 0});
    }

    void put_delta() {
        fits = fits && carried <= max_quantity;
        append_quantity(events, carried);
        carried = 0;
    }
};

// How the synthesizer plays: at the mixer's rate, it renders each audio call's buffer in blocks,
// and before each block it sends the events that have come due.
struct Pace {
    double audio_call_ms, block_ms;

    explicit Pace(int sample_rate)
        : audio_call_ms(buffer_samples * 1000.0 / sample_rate),
          block_ms(block_samples * 1000.0 / sample_rate) {}

    static constexpr int buffer_samples = 4096, block_samples = 64;
};
constexpr double ms_per_tick_without_division = 4;
constexpr int opening_tempo = 500'000; // microseconds a quarter note, at the start of every pass

// What the synthesizer's work costs, in microseconds, measured with a sound font of the usual
// kind and rounded up. Whatever touches voices that sound costs for each of them.
namespace cost {
constexpr double note_on = 10, note_off = 1, program = 2, message = 1, system_exclusive = 2;
constexpr double for_the_event = 1, per_voice = 1, resetting_controllers_per_voice = 10;
// A reset message, and the reset and new reading of the song that begin each pass.
constexpr double reset = 300, reading_per_event = 0.1;
constexpr int voices_per_note = 2, most_voices = 256;
constexpr double note_sounds_ms = 1000;
// Rendering the most voices that can sound takes about 7 ms an audio call.
constexpr double rendering = 10'000;
// Whatever one audio call does must take at most half of the time that its buffer plays, which
// leaves as much again for a slower machine.
double budget(const Pace& pace) {
    return pace.audio_call_ms * 1000 / 2 - rendering;
}
} // namespace cost

struct TimedEvent {
    std::int64_t tick = 0;
    int status = 0, first = 0, second = 0; // a channel event's data bytes
    bool resets = false;                   // a system-exclusive message that resets the synthesizer
    int tempo = -1;
    double ms = 0;
};

bool is_reset_message(std::span<const std::uint8_t> data) {
    // General MIDI on or off, and the resets of two other common sets of instruments; any device.
    const auto starts = [&](std::initializer_list<int> bytes, std::initializer_list<int> skipped) {
        if (std::ssize(data) < std::ssize(bytes))
            return false;
        int at = 0;
        for (const int byte : bytes) {
            if (std::ranges::find(skipped, at) == skipped.end() && data[at] != byte)
                return false;
            ++at;
        }
        return true;
    };
    return starts({0x7E, 0, 0x09}, {1}) || starts({0x41, 0, 0x42, 0x12, 0x40, 0x00, 0x7F}, {1}) ||
           (starts({0x43, 0, 0x4C, 0x00, 0x00, 0x7E}, {1}) && (data[1] & 0xF0) == 0x10);
}

struct SongEvents {
    std::vector<TimedEvent> events;
    bool unreadable = false;
    bool untimed = false;
};

// The synthesizer's clock over one pass. Before each block it works out, once, the tick that the
// song has reached, and sends what has come due, track after track. A tempo sent then counts from
// that tick and that block on, which at a fast tempo may lie far past the tempo event's own tick;
// when tracks change the tempo in one block, the last one read wins. Without a division every
// tick takes 4 ms, whatever the tempo. At a tempo of 0, or once the ticks since the last tempo no
// longer fit in 32 bits, all the rest has come due.
class SynthesizerClock {
public:
    SynthesizerClock(int division, const Pace& pace)
        : division_(division), pace_(pace), ms_per_tick_(ms_per_tick(opening_tempo)) {}

    // The first block, from this one on, that reaches the tick.
    std::int64_t block_reaching(std::int64_t tick, std::int64_t block) const {
        if (ms_per_tick_ == 0)
            return block;
        const double needed_ms = std::ceil(
            start_ms_ + (static_cast<double>(tick - start_tick_) - rounding) * ms_per_tick_);
        if (ms_at(block) >= needed_ms)
            return block;
        auto reaching = static_cast<std::int64_t>(needed_ms / pace_.block_ms);
        while (ms_at(reaching) < needed_ms)
            ++reaching;
        return std::max(reaching, block);
    }

    // None when all has come due.
    std::optional<std::int64_t> tick_reached(std::int64_t block) const {
        if (ms_per_tick_ == 0)
            return std::nullopt;
        const double ticks = (ms_at(block) - start_ms_) / ms_per_tick_ + rounding;
        if (ticks >= static_cast<double>(max_tick))
            return std::nullopt;
        return start_tick_ + static_cast<std::int64_t>(ticks);
    }

    void change_tempo(int tempo, std::int64_t block, std::optional<std::int64_t> reached) {
        if (division_ == 0)
            return;
        start_ms_ = ms_at(block);
        start_tick_ = reached.value_or(start_tick_);
        ms_per_tick_ = ms_per_tick(tempo);
    }

private:
    static constexpr double rounding = 0.5; // added to the ticks reached before they are cut

    double ms_per_tick(int tempo) const {
        return division_ == 0 ? ms_per_tick_without_division : tempo / 1000.0 / division_;
    }

    // In whole milliseconds, as the synthesizer counts them.
    double ms_at(std::int64_t block) const {
        return std::floor(static_cast<double>(block) * pace_.block_ms);
    }

    int division_;
    const Pace& pace_;
    double ms_per_tick_;
    double start_ms_ = 0;
    std::int64_t start_tick_ = 0;
};

// The events of all tracks in the order in which the synthesizer sends them, each at the time of
// the block that sends it.
SongEvents timed_events(std::span<const std::uint8_t> file, const Pace& pace) {
    SongEvents song;
    Reading reading{.file = file};
    std::vector<std::vector<TimedEvent>> tracks;
    const Header header = read_song(reading, [&](int track, const Event& event) {
        if (track >= std::ssize(tracks))
            tracks.resize(track + 1);
        if (!kept(event)) { // not in a plain form
            reading.unreadable = true;
            return;
        }
        const std::int64_t tick =
            (tracks[track].empty() ? 0 : tracks[track].back().tick) + event.delta;
        TimedEvent timed{.tick = tick, .status = event.status, .tempo = event.tempo};
        if (event.status < status::system_exclusive) {
            timed.first = file[event.body];
            timed.second = event.end - event.body > 1 ? file[event.body + 1] : 0;
        } else if (event.status == status::system_exclusive) {
            timed.resets = is_reset_message(bytes_between(file, event.data, event.end));
        }
        tracks[track].push_back(timed);
    });
    song.unreadable = reading.unreadable;

    SynthesizerClock clock(header.ticks_per_quarter, pace);
    std::vector<std::size_t> next(tracks.size(), 0);
    for (std::int64_t block = 0;; ++block) {
        std::optional<std::int64_t> soonest;
        for (std::size_t track = 0; track < tracks.size(); ++track) {
            if (next[track] < tracks[track].size())
                soonest = std::min(soonest.value_or(max_tick + 1), tracks[track][next[track]].tick);
        }
        if (!soonest)
            break;
        // The synthesizer's clock may never get that far, or get there with all the rest at once:
        // they count as coming at once, and the song is not looped.
        if (*soonest > max_tick) {
            song.untimed = true;
            for (std::size_t track = 0; track < tracks.size(); ++track) {
                for (; next[track] < tracks[track].size(); ++next[track]) {
                    tracks[track][next[track]].ms = static_cast<double>(block) * pace.block_ms;
                    song.events.push_back(tracks[track][next[track]]);
                }
            }
            break;
        }
        block = clock.block_reaching(*soonest, block);
        const std::optional<std::int64_t> reached = clock.tick_reached(block);
        for (std::size_t track = 0; track < tracks.size(); ++track) {
            for (; next[track] < tracks[track].size(); ++next[track]) {
                TimedEvent& event = tracks[track][next[track]];
                if (reached && event.tick > *reached)
                    break;
                event.ms = static_cast<double>(block) * pace.block_ms;
                if (event.tempo >= 0)
                    clock.change_tempo(event.tempo, block, reached);
                song.events.push_back(event);
            }
        }
    }
    return song;
}

struct Cost {
    double ms = 0;
    double microseconds = 0;
};

// The notes that may be sounding. A note sounds with two voices, while it is held and for a second
// after it starts, and the synthesizer takes the voices of the oldest notes for new ones once 256
// sound.
class SoundingNotes {
public:
    void forget_before(double ms) {
        while (!started_.empty() && started_.front().ms <= ms - cost::note_sounds_ms)
            forget_oldest();
    }

    void start(double ms, int channel, int key) {
        if (std::ssize(started_) == most_notes)
            forget_oldest();
        started_.push_back({ms, channel, key});
        ++recent_[channel][key];
        ++recent_on_channel_[channel];
        held_[channel].set(key);
    }

    void stop(int channel, int key) {
        held_[channel].reset(key);
    }

    int voices_of(int channel) const {
        return voices(recent_on_channel_[channel] + static_cast<int>(held_[channel].count()));
    }

    int voices_of(int channel, int key) const {
        return voices(std::max(recent_[channel][key], held_[channel][key] ? 1 : 0));
    }

private:
    static constexpr int most_notes = cost::most_voices / cost::voices_per_note;
    static constexpr int channels = 16, keys = 128;

    struct Start {
        double ms;
        int channel, key;
    };

    static int voices(int notes) {
        return std::min(cost::voices_per_note * notes, cost::most_voices);
    }

    void forget_oldest() {
        const Start& oldest = started_.front();
        --recent_[oldest.channel][oldest.key];
        --recent_on_channel_[oldest.channel];
        started_.pop_front();
    }

    std::deque<Start> started_;
    std::array<std::array<int, keys>, channels> recent_{};
    std::array<int, channels> recent_on_channel_{};
    std::array<std::bitset<keys>, channels> held_;
};

double touching(int voices, double per_voice = cost::per_voice) {
    return cost::for_the_event + per_voice * voices;
}

// What each event costs the synthesizer, with the reset and reading that begin the pass first. A
// note, started or stopped, touches every voice that its key sounds with, as does a controller
// change every voice of its channel.
std::vector<Cost> costs_of_pass(const std::vector<TimedEvent>& events) {
    std::vector<Cost> costs;
    costs.push_back({0, cost::reset + cost::reading_per_event * std::ssize(events)});
    SoundingNotes notes;

    for (const TimedEvent& event : events) {
        double microseconds = cost::message;
        const int channel = status::channel(event.status);
        const int key = event.first & 0x7F;
        notes.forget_before(event.ms);
        switch (event.status >= status::system_exclusive ? event.status
                                                         : status::kind(event.status)) {
        case status::note_on:
            if (event.second != 0) {
                microseconds = cost::note_on + touching(notes.voices_of(channel, key));
                notes.start(event.ms, channel, key);
                break;
            }
            [[fallthrough]];
        case status::note_off:
            microseconds = cost::note_off + touching(notes.voices_of(channel, key));
            notes.stop(channel, key);
            break;
        case status::key_pressure:
            microseconds = touching(notes.voices_of(channel, key));
            break;
        case status::controller:
            microseconds =
                touching(notes.voices_of(channel), event.first == reset_all_controllers
                                                       ? cost::resetting_controllers_per_voice
                                                       : cost::per_voice);
            break;
        case status::channel_pressure:
        case status::pitch_bend:
            microseconds = touching(notes.voices_of(channel));
            break;
        case status::program:
            microseconds = cost::program;
            break;
        case status::system_exclusive:
            microseconds = event.resets ? cost::reset : cost::system_exclusive;
            break;
        }
        costs.push_back({event.ms, microseconds});
    }
    return costs;
}

// The most that any stretch of one audio call's length costs.
double worst_audio_call(const std::vector<Cost>& costs, const Pace& pace) {
    double worst = 0, sum = 0;
    auto first = costs.begin();
    for (auto last = costs.begin(); last != costs.end(); ++last) {
        sum += last->microseconds;
        while (last->ms - first->ms >= pace.audio_call_ms)
            sum -= (first++)->microseconds;
        worst = std::max(worst, sum);
    }
    return worst;
}

// The next pass begins in the block that sends the last event of this one: a song that takes no
// time at all begins again and again in one block, for ever.
double time_between_passes(const std::vector<TimedEvent>& events) {
    return events.empty() ? 0 : events.back().ms;
}

double worst_audio_call_looped(const std::vector<Cost>& pass, double period, const Pace& pace) {
    double pass_cost = 0;
    for (const Cost& cost : pass)
        pass_cost += cost.microseconds;
    if (period < pace.audio_call_ms)
        return (std::floor(pace.audio_call_ms / period) + 1) * pass_cost;
    std::vector<Cost> two_passes = pass;
    for (const Cost& cost : pass)
        two_passes.push_back({cost.ms + period, cost.microseconds});
    return worst_audio_call(two_passes, pace);
}

} // namespace

std::vector<std::uint8_t> plain_midi(std::span<const std::uint8_t> file) {
    Reading song{.file = file};
    std::vector<PlainTrack> tracks;
    const Header header = read_song(song, [&](int track, const Event& event) {
        if (track >= std::ssize(tracks))
            tracks.resize(track + 1);
        tracks[track].add(file, event);
    });
    if (song.unreadable)
        return {};

    std::vector<std::uint8_t> plain = {'M', 'T', 'h', 'd', 0, 0, 0, header_bytes};
    append(plain, bytes_between(file, chunk_start_bytes, chunk_start_bytes + header_bytes));
    tracks.resize(header.tracks);
    for (PlainTrack& track : tracks) {
        track.finish();
        if (!track.fits)
            return {};
        append_chunk(plain, "MTrk", track.events);
    }
    return plain;
}

MidiPlay safe_way_to_play(std::span<const std::uint8_t> plain, int sample_rate) {
    const Pace pace(sample_rate);
    const SongEvents song = timed_events(plain, pace);
    if (song.unreadable)
        return MidiPlay::never;
    const std::vector<Cost> pass = costs_of_pass(song.events);
    if (worst_audio_call(pass, pace) > cost::budget(pace))
        return MidiPlay::never;
    const double period = time_between_passes(song.events);
    if (song.untimed || period <= 0 ||
        worst_audio_call_looped(pass, period, pace) > cost::budget(pace))
        return MidiPlay::once;
    return MidiPlay::looped;
}

} // namespace platform
