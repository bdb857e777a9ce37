// Odd songs that a file may hold, played through the real mixer in a watched child: looped as the
// player plays them, and what the synthesizer is handed played once. None may hold up an audio
// call, keep the processor busy or keep the program from ending. The player may refuse a song
// instead, with one line in the log, and nothing is heard of it.
#include "builder/audio.h"
#include "sound_device/song_files.h"
#include "sound_device/watched_song.h"
#include "support/files.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

namespace listening {

void PrintTo(Way way, std::ostream* stream) {
    *stream << (way == Way::looped ? "looped" : "once");
}

} // namespace listening

namespace {

using listening::Way;

constexpr double seconds_played = 5;

std::uint8_t byte(int number) {
    return static_cast<std::uint8_t>(number);
}

// Format 0 at 96 ticks a beat, unless another division is given.
Bytes one_track(const Bytes& events, int ticks_per_quarter = 96) {
    return builder::midi_song(0, ticks_per_quarter, {events});
}

Bytes with_end_of_track(const Bytes& events) {
    return joined({events, {0, 0xFF, 0x2F, 0}});
}

// A note held for a beat, then these events.
Bytes note_and(const Bytes& more) {
    return joined({{0, 0x90, 60, 100, 96, 0x80, 60, 64}, more});
}

// The same note on and off, in turn, with running status: so many events at each tick.
Bytes flood(int ticks, int events_a_tick) {
    Bytes events = {0, 0x90, 60, 100};
    for (int event = 1; event < ticks * events_a_tick; ++event)
        events.insert(events.end(),
                      {byte(event % events_a_tick == 0), 60, byte(event % 2 == 0 ? 100 : 0)});
    return events;
}

// Each track plays a note of its own, one after another, on the sixteen channels in turn.
Bytes tracks(int count) {
    std::vector<Bytes> tracks;
    for (int track = 0; track < count; ++track) {
        const int channel = track % 16;
        tracks.push_back(with_end_of_track(
            {byte(track), byte(0x90 | channel), 60, 100, 8, byte(0x80 | channel), 60, 64}));
    }
    return builder::midi_song(1, 96, tracks);
}

// A second of tone whose Vorbis comments loop its first sample for ever.
Bytes one_sample_loop() {
    std::vector<int> samples(builder::wave_sample_rate);
    for (std::size_t at = 0; at < samples.size(); ++at)
        samples[at] = at % 50 < 25 ? 9000 : -9000;
    write_bytes("tone.wav", builder::wave_file(samples));
    if (std::system("oggenc --quiet -c LOOPSTART=0 -c LOOPEND=1 -o tone.ogg tone.wav") != 0)
        return {};
    return read_bytes("tone.ogg");
}

struct OddSong {
    const char* name;
    const char* file;
    Bytes (*bytes)();
    bool refused = false; // by the player, with a line in the log, rather than played
};

constexpr bool refused = true;

// Tracks end without an end-of-track unless they say so. The synthesizer drops markers, track
// names, sequencers' own events and empty system-exclusive messages, and reads no escapes.
const OddSong odd_songs[] = {
    // A volume change, and 96 ticks later a marker: 30 bytes.
    {"marker_without_end_of_track", "song.mid",
     [] {
         return one_track({0, 0xB0, 7, 100, 96, 0xFF, 0x06, 0});
     }},
    {"track_name_without_end_of_track", "song.mid",
     [] {
         return one_track({0, 0xB0, 7, 100, 96, 0xFF, 0x03, 0});
     }},
    {"sequencer_event_without_end_of_track", "song.mid",
     [] {
         return one_track({0, 0x90, 60, 100, 0, 0x80, 60, 64, 96, 0xFF, 0x7F, 3, 0, 0, 0x41});
     }},
    {"empty_system_exclusive_last", "song.mid",
     [] {
         return one_track({0, 0xB0, 7, 100, 96, 0xF0, 0});
     }},
    // Two notes, each on and off, the second with running status.
    {"notes_only_at_tick_0", "song.mid",
     [] {
         return one_track(
             with_end_of_track({0, 0x90, 60, 100, 0, 64, 100, 0, 0x80, 60, 64, 0, 64, 64}));
     }},
    // At 0 microseconds a beat every event is due at once.
    {"tempo_0_then_a_flood", "song.mid",
     [] {
         return one_track(with_end_of_track(joined({{0, 0xFF, 0x51, 3, 0, 0, 0}, flood(20, 1000)})),
                          1);
     },
     refused},
    // Without a division the synthesizer takes 4 ms a tick.
    {"division_0_with_many_events_a_tick", "song.mid",
     [] { return one_track(with_end_of_track(flood(20, 1000)), 0); }, refused},
    {"127_tracks", "song.mid", [] { return tracks(127); }},
    {"128_tracks", "song.mid", [] { return tracks(128); }, refused},
    {"escape_holding_the_time_to_the_end", "song.mid",
     [] {
         return one_track(note_and({96, 0xF7, 1, 0xF6}));
     }},
    {"escape_holding_the_time_to_a_marker", "song.mid",
     [] {
         return one_track({0, 0xB0, 7, 100, 96, 0xF7, 1, 0xF6, 0, 0xFF, 0x06, 0});
     }},
    // One message sent in three packets, the last two as escapes.
    {"split_system_exclusive", "song.mid",
     [] {
         return one_track(with_end_of_track(
             note_and({0, 0xF0, 3, 0x43, 0x10, 0x4C, 48, 0xF7, 3, 0, 0, 0x7E, 48, 0xF7, 1, 0xF7})));
     }},
    // Each stroke touches every voice that the key still sounds with, and the song, 14 ms long,
    // begins again some thirteen times an audio call.
    {"one_key_struck_265_times_at_once", "song.mid",
     [] {
         Bytes events = {0, 0xFF, 0x51, 3, 0, 0x1B, 0x58}; // 7 ms a beat
         for (int stroke = 0; stroke < 265; ++stroke)
             events.insert(events.end(), {0, 0x90, 67, 100});
         return one_track(joined({events, {0x81, 0x40, 0xFF, 0x2F, 0}}));
     }},
    // The first block at 1 µs a beat reaches 65 million ticks, and the slow tempo after it counts
    // from there, so all the notes come in the next block, and so does the next pass.
    {"notes_a_tick_apart_after_a_tempo_that_no_block_sees", "song.mid",
     [] {
         Bytes events = {0, 0xFF, 0x51, 3, 0, 0, 1, 1, 0xFF, 0x51, 3, 0xFF, 0xFF, 0xFF};
         for (int note = 0; note < 1000; ++note)
             events.insert(events.end(), {1, byte(0x90 | note % 16), byte(note % 128), 100});
         return one_track(with_end_of_track(events), 0x7FFF);
     }},
    {"ogg_that_loops_one_sample", "song.ogg", one_sample_loop},
};

void PrintTo(const OddSong& song, std::ostream* stream) {
    *stream << song.name;
}

class OddSongs : public testing::TestWithParam<std::tuple<OddSong, Way>> {};

TEST_P(OddSongs, DoNotHoldUpTheMixer) {
    const auto& [song, way] = GetParam();
    const Bytes bytes = song.bytes();
    ASSERT_FALSE(bytes.empty());
    write_bytes(song.file, bytes);
    const Listened listened = play_watched(song.file, way, seconds_played);
    std::cout << listened << '\n';
    expect_smooth(listened);

    // Played once, a refused song is not handed to the mixer at all, and nothing says so.
    const auto refusals =
        std::ranges::count(log_lines(), "Could not load song " + std::string(song.file));
    EXPECT_EQ(refusals, song.refused && way == Way::looped ? 1 : 0);
    if (song.refused) {
        EXPECT_FALSE(listened.heard_between(0, seconds_played)) << listened;
    }
}

std::string case_name(const testing::TestParamInfo<OddSongs::ParamType>& info) {
    const auto& [song, way] = info.param;
    return std::string(song.name) + '_' + testing::PrintToString(way);
}

INSTANTIATE_TEST_SUITE_P(Table, OddSongs,
                         testing::Combine(testing::ValuesIn(odd_songs),
                                          testing::Values(Way::looped, Way::once)),
                         case_name);

} // namespace
