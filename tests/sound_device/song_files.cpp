/*
 * Builds short, complete MIDI songs in memory, each paired with the seconds it should last. A song
 * function gathers events with absolute ticks in whatever order is handy, and timed_track then
 * sorts them, turns the ticks into delta times and closes the track. builder::midi_song joins the
 * finished tracks with the format and the ticks a beat. The end passed to timed_track, the ticks a
 * beat and the tempo together give the length, so a change to one of them calls for a change to
 * the seconds.
 */
#include "sound_device/song_files.h"

#include "builder/audio.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace midi {

// Seven bits a byte, highest first, with the top bit set on all bytes but the last: 480 is 3 * 128
// + 96 and becomes 0x83 0x60. Zero still gives one byte. The number must not be negative, as the
// loop would then stop at once and keep only the low seven bits.
Bytes quantity(std::int64_t number) {
    Bytes bytes{static_cast<std::uint8_t>(number & 0x7F)};
    while ((number >>= 7) > 0)
        bytes.insert(bytes.begin(), static_cast<std::uint8_t>(0x80 | (number & 0x7F)));
    return bytes;
}

} // namespace midi

namespace {

// The low four bits of these are zero, so that a channel from 0 to 15 can be put in with an or: a
// note on the drums starts with 0x99.
constexpr int note_on = 0x90, note_off = 0x80, controller = 0xB0, program = 0xC0, pitch_bend = 0xE0;
constexpr int drums = 9; // channel 10, counted from 1
constexpr int meta = 0xFF, comment = 0x01, copyright = 0x02, track_name = 0x03,
              instrument_name = 0x04, lyric = 0x05, marker = 0x06, tempo_change = 0x51,
              time_signature = 0x58, key_signature = 0x59;
constexpr int modulation = 1, volume = 7, pan = 10, expression = 11;
constexpr int quarter_second = 500'000; // microseconds a beat, when a song does not say

// Ticks count from the start of the track, not from the event before, so events can be added out
// of order.
struct At {
    std::int64_t tick = 0;
    Bytes event; // without its delta time
};
using Events = std::vector<At>;

// Keeps the low eight bits, which tempo relies on to cut a number into bytes.
std::uint8_t byte(std::int64_t number) {
    return static_cast<std::uint8_t>(number);
}

// The events in the order of their ticks, and an end-of-track at the end.
Bytes timed_track(Events events, std::int64_t end) {
    // Stable, because events on one tick must stay in the order they were added: a program change
    // before the first note, and an event without a status byte behind the one whose status it
    // borrows.
    std::ranges::stable_sort(events, {}, &At::tick);
    Bytes bytes;
    std::int64_t tick = 0;
    for (const auto& [at, event] : events) {
        const Bytes delta = midi::quantity(at - tick);
        bytes.insert(bytes.end(), delta.begin(), delta.end());
        bytes.insert(bytes.end(), event.begin(), event.end());
        tick = at;
    }
    // The end must not lie before the last event, or this delta would be negative. An event on the
    // end tick itself is fine and gives a delta of 0.
    const Bytes delta = midi::quantity(end - tick);
    bytes.insert(bytes.end(), delta.begin(), delta.end());
    bytes.insert(bytes.end(), {meta, 0x2F, 0});
    return bytes;
}

// The length is written as a single byte, so the text must stay below 128 characters: from there
// on a length takes two bytes.
Bytes meta_text(int type, std::string_view text) {
    Bytes bytes{meta, byte(type), byte(text.size())};
    std::ranges::copy(text, std::back_inserter(bytes));
    return bytes;
}

// Three bytes, highest first: 500,000 is 0x07A120 and becomes 07 A1 20.
Bytes tempo(int microseconds_a_beat) {
    return {meta,
            tempo_change,
            3,
            byte(microseconds_a_beat >> 16),
            byte(microseconds_a_beat >> 8),
            byte(microseconds_a_beat)};
}

// The metre's lower number is written as a power of two, so 4 and 2 mean 4/4.
Bytes four_four() {
    return {meta, time_signature, 4, 4, 2, 24, 8};
}

void add_note(Events& events, int channel, int key, std::int64_t start, std::int64_t length) {
    events.push_back({start, {byte(note_on | channel), byte(key), 100}});
    events.push_back({start + length, {byte(note_off | channel), byte(key), 64}});
}

// One note a beat on the keys given, each a little shorter than its beat.
void add_tune(Events& events, int channel, int beat, const std::vector<int>& keys) {
    // At 96 ticks a beat the notes start at 0, 96, 192 and end at 84, 180, 276, so a key that
    // comes twice in a row is released before it is struck again.
    for (std::size_t at = 0; at < keys.size(); ++at)
        add_note(events, channel, keys[at], static_cast<std::int64_t>(at) * beat, beat * 7 / 8);
}

// Four keys fill four beats, which is why the songs that use them end at 4 * beat.
const std::vector<int> rising = {60, 64, 67, 72};

SongFile format_0() {
    constexpr int beat = 96;
    Events events = {{0, tempo(quarter_second)},
                     {0, four_four()},
                     {0, {meta, key_signature, 2, 0, 0}},
                     {0, {program, 0}}};
    add_tune(events, 0, beat, rising);
    return {"format_0", builder::midi_song(0, beat, {timed_track(events, 4 * beat)}), 2};
}

// The tempo stands in the first track only and holds for both, as the tracks of a format 1 song
// play together.
SongFile format_1() {
    constexpr int beat = 480;
    Events melody = {{0, meta_text(track_name, "Melody")}, {0, tempo(quarter_second)}};
    add_tune(melody, 0, beat, rising);
    Events bass = {{0, meta_text(track_name, "Bass")}, {0, {program | 1, 33}}};
    add_tune(bass, 1, beat, {36, 43, 36, 43});
    return {
        "format_1",
        builder::midi_song(1, beat, {timed_track(melody, 4 * beat), timed_track(bass, 4 * beat)}),
        2};
}

// Tempo and metre in a track of their own: three beats of 0.6 s.
SongFile conductor_track() {
    constexpr int beat = 480;
    const Events conductor = {{0, meta_text(track_name, "Conductor")},
                              {0, tempo(600'000)},
                              {0, {meta, time_signature, 4, 3, 2, 24, 8}}};
    Events waltz;
    add_tune(waltz, 0, beat, {55, 59, 62});
    return {"conductor_track",
            builder::midi_song(1, beat,
                               {timed_track(conductor, 3 * beat), timed_track(waltz, 3 * beat)}),
            1.8};
}

// Every event but the first of a run of one kind leaves out its status byte. Notes end as notes
// that start at velocity 0.
SongFile running_status() {
    constexpr int beat = 192;
    Events events = {{0, {controller, volume, 100}}, {0, {pan, 64}}};
    for (int note = 0; note < 8; ++note) {
        const int key = 60 + 2 * note;
        events.push_back({note * beat / 2, {byte(key), 90}});
        events.push_back({note * beat / 2 + beat / 3, {byte(key), 0}});
    }
    // The loop writes all notes alike, without a status byte. The first one needs it, since the
    // status before it is that of the controllers. It has index 2, behind the two controller
    // events, and the sort leaves it there.
    events[2].event.insert(events[2].event.begin(), note_on);
    return {"running_status", builder::midi_song(0, beat, {timed_track(events, 4 * beat)}), 2};
}

SongFile gm_reset() {
    constexpr int beat = 96;
    // The 5 is the length of what follows it, the closing 0xF7 included.
    Events events = {{0, {0xF0, 5, 0x7E, 0x7F, 0x09, 0x01, 0xF7}}, {0, {program, 19}}};
    add_tune(events, 0, beat, rising);
    // Without a tempo event the default of half a second a beat holds, so four beats last 2
    // seconds.
    return {"gm_reset", builder::midi_song(0, beat, {timed_track(events, 4 * beat)}), 2};
}

SongFile names_markers_and_lyrics() {
    constexpr int beat = 96;
    const Events song = {
        {0, meta_text(track_name, "Little song")}, {0, meta_text(copyright, "(c) nobody")},
        {0, meta_text(comment, "for the tests")},  {0, meta_text(marker, "Verse")},
        {2 * beat, meta_text(marker, "Chorus")},   {4 * beat, meta_text(marker, "End")}};
    Events voice = {{0, meta_text(track_name, "Voice")},
                    {0, meta_text(instrument_name, "Oboe")},
                    {0, {program, 68}}};
    add_tune(voice, 0, beat, rising);
    // Added after the whole tune, yet the sort moves each syllable to its beat, just behind the
    // start of the note there.
    for (int syllable = 0; syllable < 4; ++syllable)
        voice.push_back({syllable * beat, meta_text(lyric, syllable % 2 == 0 ? "la " : "li ")});
    return {
        "names_markers_and_lyrics",
        builder::midi_song(1, beat, {timed_track(song, 4 * beat), timed_track(voice, 4 * beat)}),
        2};
}

// A long note bent up a whole tone and back, a step every 8 ticks.
SongFile pitch_bends() {
    constexpr int beat = 96, steps = 4 * beat / 8;
    Events events = {{0, {program, 73}}};
    add_note(events, 0, 67, 0, 4 * beat - 8);
    for (int step = 0; step <= steps; ++step) {
        // 0x2000 is the centre. Of the 48 steps, step 12 gives 8192 + 4095, step 24 the highest
        // value 0x3FFF, and step 48 the centre again. The product comes before the division, or
        // the fraction would be cut to 0 or 1.
        const int bend = 0x2000 + 0x1FFF * (step < steps / 2 ? step : steps - step) / (steps / 2);
        // The low seven bits go first: the centre is 00 40, the top 7F 7F.
        events.push_back({step * 8, {pitch_bend, byte(bend & 0x7F), byte(bend >> 7)}});
    }
    return {"pitch_bends", builder::midi_song(0, beat, {timed_track(events, 4 * beat)}), 2};
}

SongFile drums_on_channel_10() {
    constexpr int beat = 96, kick = 36, snare = 38, hi_hat = 42;
    Events events;
    for (int eighth = 0; eighth < 8; ++eighth) {
        // An eighth is 48 ticks. The hi-hat sounds on all eight, the kick on 0 and 4, the snare on
        // 2 and 6.
        add_note(events, drums, hi_hat, eighth * beat / 2, 8);
        if (eighth % 2 == 0)
            add_note(events, drums, eighth % 4 == 0 ? kick : snare, eighth * beat / 2, 8);
    }
    return {"drums_on_channel_10", builder::midi_song(0, beat, {timed_track(events, 4 * beat)}), 2};
}

// Twelve channels, each with modulation and expression every 5 ticks at 480 ticks a beat: 4608
// controller changes a second, as a music program writes a drawn curve. One track a channel.
SongFile dense_controllers() {
    constexpr int beat = 480, end = 4 * beat, step = 5;
    std::vector<Bytes> tracks = {timed_track({{0, tempo(quarter_second)}, {0, four_four()}}, end)};
    // Channel 9 is left out, as it plays drums.
    for (const int channel : {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12}) {
        Events events = {{0, meta_text(track_name, "Strings")}, {0, {byte(program | channel), 48}}};
        add_note(events, channel, 48 + 2 * channel, 0, end - step);
        for (int tick = 0; tick < end; tick += step) {
            // Climbs from 0 to 127 and starts over, three times in the 384 steps of the song.
            const int swell = tick / step % 128;
            events.push_back({tick, {byte(controller | channel), modulation, byte(swell)}});
            // Borrows the status of the event just above, so nothing may come between the two. The
            // note was added before the loop, so where it shares a tick with a pair, at 0 and
            // 1915, it sorts in front of it.
            events.push_back({tick, {expression, byte(127 - swell)}}); // running status
        }
        tracks.push_back(timed_track(events, end));
    }
    return {"dense_controllers", builder::midi_song(1, beat, tracks), 2};
}

// Escapes hand bytes to the device as they stand: a start, a song select between two notes, a
// stop at the end.
SongFile escapes() {
    constexpr int beat = 96;
    // After 0xF7 comes the number of bytes to hand over. Tick 188 falls in the gap between the
    // second note, which ends at 180, and the third, which starts at 192.
    Events events = {
        {0, {0xF7, 1, 0xFA}}, {2 * beat - 4, {0xF7, 2, 0xF3, 1}}, {4 * beat, {0xF7, 1, 0xFC}}};
    add_tune(events, 0, beat, rising);
    return {"escapes", builder::midi_song(0, beat, {timed_track(events, 4 * beat)}), 2};
}

} // namespace

std::vector<SongFile> ordinary_songs() {
    return {format_0(),          format_1(),
            conductor_track(),   running_status(),
            gm_reset(),          names_markers_and_lyrics(),
            pitch_bends(),       drums_on_channel_10(),
            dense_controllers(), escapes()};
}
