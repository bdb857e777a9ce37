// Turning the tunes of music/tunes.txt into MIDI files.
#include "game/sample.h"
#include "game/text_file.h"

namespace sample {
namespace {

// A word of a tune lasts half a beat, which is 24 ticks.
constexpr int ticks_per_beat = 48, ticks_per_word = ticks_per_beat / 2;
// These are MIDI status bytes. The low four bits are zero here and take the channel, 0 to 15.
constexpr int note_off = 0x80, note_on = 0x90, program_change = 0xC0;

struct Instrument {
    int channel, program, loudness;
};

// The names keep their colon because they are matched with the first word of a line. Each part has
// a channel of its own, and the drums have 9, counted from 0, which General MIDI keeps for
// percussion.
const std::map<std::string, Instrument> instruments{
    {"celesta:", {0, 8, 104}}, {"flute:", {1, 73, 88}}, {"clarinet:", {2, 71, 88}},
    {"trumpet:", {3, 56, 86}}, {"harp:", {4, 46, 76}},  {"pizzicato:", {5, 45, 70}},
    {"strings:", {6, 49, 56}}, {"bass:", {7, 32, 92}},  {"drums:", {9, 0, 66}},
};

int pitch_of(const std::string& note) {
    // The place in the string is the number of semitones above c, with a space for each black key.
    // In "a4" the a is at 9, which gives 12 * 5 + 9 = 69, and "c#4" gives 60 + 0 + 1 = 61.
    const std::size_t step = std::string_view("c d ef g a b").find(note[0]);
    if (step == std::string_view::npos || !in_range(note.back(), '0', '8'))
        fail(note + " is not a note");
    return 12 * (note.back() - '0' + 1) + static_cast<int>(step) + (note[1] == '#' ? 1 : 0);
}

// The time since the last event goes first, seven bits to a byte.
void add_event(Bytes& track, int delay, std::initializer_list<int> event) {
    // A first byte with the high bit set says that another follows. 384 ticks is 3 * 128 + 0,
    // written as 0x83 0x00. Two bytes reach 16383 ticks, so a note or rest must be shorter than
    // that.
    if (delay > 0x7F)
        track.push_back(static_cast<std::uint8_t>(0x80 | delay >> 7));
    track.push_back(delay & 0x7F);
    for (const int byte : event)
        track.push_back(static_cast<std::uint8_t>(byte));
}

Bytes part_track(const Instrument& instrument, const Line& words) {
    Bytes track;
    add_event(track, 0, {program_change | instrument.channel, instrument.program});
    // The delay is the time since the last event, and end_note sets it back to 0. In "c4 - . d4"
    // the note is ended after 48 ticks, the rest adds 24 and ends it once more, and d4 then starts
    // with no delay.
    int delay = 0, pitch = 0;
    // Also sent during rests, so that a tune which ends in one loops in time.
    const auto end_note = [&] {
        add_event(track, std::exchange(delay, 0), {note_off | instrument.channel, pitch, 0});
    };
    for (const std::string& word : words) {
        // Bar lines are for the reader and take no time.
        if (word == "|")
            continue;
        if (word != "-" && delay > 0)
            end_note();
        if (word != "-" && word != ".") {
            pitch = pitch_of(word);
            add_event(track, 0, {note_on | instrument.channel, pitch, instrument.loudness});
        }
        delay += ticks_per_word;
    }
    end_note();
    return track;
}

Bytes tempo_track(int beats_a_minute) {
    // MIDI gives the tempo as microseconds to a beat, in three bytes with the highest first. At
    // 120 beats a minute that is 500000, or 07 A1 20; add_event keeps the low eight bits of each
    // number.
    const int microseconds = 60'000'000 / beats_a_minute;
    Bytes track;
    add_event(track, 0, {0xFF, 0x51, 3, microseconds >> 16, microseconds >> 8, microseconds});
    return track;
}

AudioFile song_of(const Section& tune) {
    std::map<std::string, Line> parts;
    // Lines that begin with the same instrument are joined in order, so a long part can be spread
    // over several lines.
    for (const Line& line : tune.lines)
        parts[line[0]].insert(parts[line[0]].end(), line.begin() + 1, line.end());

    std::vector<Bytes> tracks{tempo_track(std::stoi(tune.arguments.at(0)))};
    for (const auto& [instrument, words] : parts) {
        // Each part is measured against the first in order of name. Equal lengths make all the
        // parts end together, which a looping tune needs.
        if (!instruments.contains(instrument) || words.size() != parts.begin()->second.size())
            fail(
                concat(tune.name, ", ", instrument, " unknown, or not as long as the other parts"));
        tracks.push_back(part_track(instruments.at(instrument), words));
    }
    return {tune.name, ".mid", midi_file(tracks, ticks_per_beat)};
}

} // namespace

// They are numbered in the order of the file.
void add_music() {
    // The order must match the song enum in names.h, where title is 0, because the rest of the
    // game refers to songs by those numbers.
    for (const Section& tune : read_sections("music/tunes.txt"))
        game.songs.add(song_of(tune));
}

} // namespace sample
