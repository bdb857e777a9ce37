// Songs, their conversion to MIDI, and sound effects.
#include "builder/audio.h"
#include "engine/bam_to_midi.h"
#include "engine/files.h"
#include "engine/hooks.h"
#include "engine/music.h"
#include "engine/sound_effects.h"
#include "engine/temp_folder.h"
#include "engine/text.h"
#include "platform/clock.h"
#include "platform/midi.h"
#include "platform/scripted/speaker.h"
#include "support/files.h"

#include <gmock/gmock.h>

#include <climits>
#include <cstdlib>

namespace {

using platform::scripted::speaker;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;

void write_old_song(const std::string& file, const Bytes& commands) {
    write_bytes(file, joined({text_bytes("CBMF"), commands}));
}

// The events between the tempo and the end of the track.
Bytes converted_events(const Bytes& commands) {
    write_old_song("song", commands);
    bammidiconvert("song", "out.mid");
    const Bytes midi = read_bytes("out.mid");
    // The file header takes 14 bytes, the track header 8 and the tempo event 7, which makes 29.
    // The last 4 are the end mark with its delta, so a delay after the last event would not show
    // up here.
    return Bytes(midi.begin() + 29, midi.end() - 4);
}

std::string midicsv(const std::string& file) {
    // Needs the midicsv program on the path. Each call overwrites song.csv.
    EXPECT_EQ(std::system(concat("midicsv ", file, " song.csv").c_str()), 0);
    return read_text("song.csv");
}

TEST(OldSongs, BecomeStandardMidiFiles) {
    // 0x10 strikes key 0x3C on channel 0, 0x81 waits and 0x20 releases the key last struck there.
    // A delay byte counts (low seven bits + 1) * 4 ticks, so 0x81 gives the delta of 8.
    write_old_song("song.1", {0x10, 0x3C, 0x81, 0x20, 0x00});
    bammidiconvert("song.1", "");
    // An empty output name puts the result beside the song, with .mid added. The track length of
    // 19 is 7 bytes of tempo and three events of 4 bytes each.
    EXPECT_EQ(read_bytes("song.1.mid"),
              joined({text_bytes("MThd"),
                      {0, 0, 0, 6, 0, 0, 0, 1, 0, 37},
                      text_bytes("MTrk"),
                      {0, 0, 0, 19, 0, 0xFF, 0x51, 3, 0x07, 0xA1, 0x20},
                      {0, 0x90, 0x3C, 0x60, 8, 0x80, 0x3C, 0x40, 0, 0xFF, 0x2F, 0}}));
    EXPECT_THAT(midicsv("song.1.mid"), HasSubstr("1, 0, Note_on_c, 0, 60, 96\n"
                                                 "1, 8, Note_off_c, 0, 60, 64\n"
                                                 "1, 8, End_track\n"));

    // One byte short of the signature, so no output may appear.
    write_text("other.1", "CBM");
    bammidiconvert("other.1", "");
    EXPECT_FALSE(fileexists("other.1.mid"));
}

TEST(OldSongs, CommandsBecomeEvents) {
    const Bytes a = {0, 0x90, 1, 0x60}, b = {0, 0x90, 2, 0x60}, c = {0, 0x90, 3, 0x60};
    // The low half of a command byte is a channel or a label: 0x51 sets label 1 and 0x61 jumps
    // back to it as often as the next byte says. A jump lands one byte beyond the label, which is
    // why most labels are followed by 0x40, a command without effect; in "byte skipped" the delay
    // 0x80 there counts on the first pass only. A count of 254 does not jump, and 255 does so
    // once. In "return", 0x70 is passed over at first, but after the jump it goes back to one byte
    // beyond that jump; otherwise the 0 would end the song before the third note.
    const struct {
        const char* what;
        Bytes commands, events;
    } cases[] = {
        {"delays",
         {0xB1, 0x23, 0xFF, 0x4F, 0x23},
         {0x81, 0x48, 0x83, 0, 0x40, 0x84, 0, 0x83, 0, 0x40}},
        {"end", {0x10, 1, 0x0F, 0x10, 2}, a},
        {"note out of range", {0x10, 0x81}, a},
        {"known patch",
         {0x32, 0x13, 0x11, 0xC6, 0x05, 0xF2, 0xF1, 0xF5, 0xF5, 1, 0, 0},
         {0, 0xC2, 2}},
        {"alternative", {0x30, 2, 1, 0x50, 0x0E, 0xF1, 0xD2, 0x50, 0x76, 0, 0, 6}, {0, 0xC0, 1}},
        {"patch cut short", {0x30, 0x13}, {0, 0xC0, 0}},
        {"label 0", {0x80, 0x50}, {4, 0xB0, 0x6F, 0x7F}},
        {"no repeats", {0x51, 0x40, 0x10, 1, 0x61, 0, 0x61, 254, 0x62, 5}, a},
        {"two repeats", {0x51, 0x40, 0x10, 1, 0x61, 2, 0x10, 2}, joined({a, a, a, b})},
        {"nested",
         {0x51, 0x40, 0x52, 0x40, 0x10, 1, 0x62, 1, 0x10, 2, 0x61, 1},
         joined({a, a, b, a, a, b})},
        {"byte skipped", {0x51, 0x80, 0x10, 1, 0x61, 1}, joined({{4, 0x90, 1, 0x60}, a})},
        {"endless", {0x51, 0x40, 0x10, 1, 0x61, 255, 0x10, 2}, joined({a, a, b})},
        {"return",
         {0x51, 0x40, 0x10, 1, 0x70, 0x10, 2, 0x61, 255, 0, 0x10, 3},
         joined({a, b, a, c})},
    };
    for (const auto& song : cases)
        EXPECT_EQ(converted_events(song.commands), song.events) << song.what;
}

TEST(OldSongs, ThatNeverEndAreCutOff) {
    // Two jumps that keep setting each other's counter, with notes and with delays alone.
    for (const Bytes& part : {Bytes{0x10, 60, 0x80, 0x20}, Bytes(200, 0xFF)}) {
        write_old_song("song", joined({{0x51, 0x40}, part, {0x61, 1, 0x61, 1}}));
        bammidiconvert("song", "out.mid");
        EXPECT_LT(filelength("out.mid"), 4'000'000);
        // The cut must still leave a well-formed track: midicsv has to read it through to its end
        // mark.
        EXPECT_THAT(midicsv("out.mid"), EndsWith("End_track\n0, 0, End_of_file\n"));
    }
}

// A file of 100 ticks to a quarter note, which makes 200 a second until a tempo is set.
Bytes midi_file(const std::vector<Bytes>& tracks, int ticks_per_quarter = 100) {
    return builder::midi_song(1, ticks_per_quarter, tracks);
}

Bytes repeated(const Bytes& event, int count) {
    Bytes events;
    while (count-- > 0)
        events.insert(events.end(), event.begin(), event.end());
    return events;
}

const Bytes end_of_track = {0, 0xFF, 0x2F, 0};

// An empty plain form means that the song is refused as a whole. Otherwise the result has to match
// byte for byte, track lengths included.
TEST(Midi, IsHandedOverAsTheSynthesizerReadsIt) {
    const Bytes note = {0, 0x90, 60, 96};
    // Whatever is left out hands its delta on to the next event that is kept. In the long meta
    // event case eight deltas, 0 and seven of 1, precede that of the text, whose own 1 makes 8. In
    // the escape case 0x40 + 0x40 is 128, which takes two bytes, 0x81 and 0. The last case starts
    // at 0x0FFFFFFF, the most that four delta bytes can hold, so one tick more cannot be written
    // and the song is refused.
    const struct {
        const char* what;
        Bytes file, plain;
    } cases[] = {
        // A volume change, and a marker 96 ticks later that the synthesizer leaves out.
        {"the time after the last event it keeps",
         midi_file({{0, 0xB0, 7, 100, 0x60, 0xFF, 6, 0}}, 0x60),
         midi_file({{0, 0xB0, 7, 100, 0x60, 0xFF, 0x2F, 0}}, 0x60)},
        {"running status written out", midi_file({joined({note, {0x10, 60, 0}, end_of_track})}),
         midi_file({joined({note, {0x10, 0x90, 60, 0}, end_of_track})})},
        {"meta events but text, lyrics, tempo and end of track, and empty messages",
         midi_file({{0,   0xFF, 2,    1, 'c',  1,   0xFF, 3,    1,    'n',  1, 0xFF, 6,    1,
                     'm', 1,    0xFF, 7, 1,    'q', 1,    0xFF, 0x58, 4,    4, 2,    24,   8,
                     1,   0xFF, 0x59, 2, 0,    0,   1,    0xFF, 0x7F, 1,    0, 1,    0xF0, 0,
                     1,   0xFF, 1,    1, 't',  1,   0xFF, 5,    1,    'l',  1, 0xFF, 0x51, 3,
                     7,   0xA1, 0x20, 1, 0xF0, 1,   0xF7, 1,    0xFF, 0x2F, 0}}),
         midi_file({{8, 0xFF, 1,    1,    't', 1,    0xFF, 5,    1, 'l',  1,    0xFF, 0x51,
                     3, 7,    0xA1, 0x20, 1,   0xF0, 1,    0xF7, 1, 0xFF, 0x2F, 0}})},
        // After a track name, a data byte begins another meta event, which is a text.
        {"running status after a meta event", midi_file({{0, 0xFF, 3, 0, 5, 1, 0}}),
         midi_file({{5, 0xFF, 1, 0, 0, 0xFF, 0x2F, 0}})},
        // The escapes' time makes a longer delta for the note that ends after them.
        {"escapes taken out, their time kept",
         midi_file({end_of_track, {0,    0xF7, 2,    0xF3, 1,  0x40, 0x90, 60,   96,   0x40,
                                   0xF7, 0,    0x40, 0x80, 60, 64,   0,    0xFF, 0x2F, 0}}),
         midi_file({end_of_track, {0x40, 0x90, 60, 96, 0x81, 0, 0x80, 60, 64, 0, 0xFF, 0x2F, 0}})},
        {"an empty track", midi_file({{}}), midi_file({end_of_track})},
        // The last track ended with its end mark, so a data byte begins a meta event.
        {"running status from the track before",
         midi_file({end_of_track, {5, 1, 1, 'b', 0, 0xFF, 0x2F, 0}}),
         midi_file({end_of_track, {5, 0xFF, 1, 1, 'b', 0, 0xFF, 0x2F, 0}})},
        {"a header whose length has more than its low byte",
         [] {
             // The length now reads 0x00010006, yet six bytes of header still follow. The song is
             // accepted only if the low byte alone counts.
             Bytes file = midi_file({end_of_track});
             file[5] = 1;
             return file;
         }(),
         midi_file({end_of_track})},
        {"what follows the end of a track or the tracks",
         joined(
             {midi_file({joined({note, end_of_track, note})}), text_bytes("XTRA"), {0, 0, 0, 0}}),
         midi_file({joined({note, end_of_track})})},
        {"cut short", midi_file({{0, 0x90, 60}}), {}},
        {"more tracks than the synthesizer takes",
         midi_file(std::vector<Bytes>(128, end_of_track)),
         {}},
        {"an unknown event", midi_file({{0, 0xF4}}), {}},
        {"data after a system-exclusive event", midi_file({{0, 0xF0, 1, 0xF7, 0, 60, 0}}), {}},
        {"a delta too long once escapes are out",
         midi_file({{0xFF, 0xFF, 0xFF, 0x7F, 0xF7, 0, 1, 0x90, 60, 96}}),
         {}},
    };
    for (const auto& song : cases)
        EXPECT_EQ(platform::plain_midi(song.file), song.plain) << song.what;

    // The first track's end mark runs two bytes past its chunk; the second track follows the mark.
    Bytes end_past_its_chunk =
        midi_file({joined({{0x10, 0xF7, 1, 0xF6}, note, end_of_track}), note});
    constexpr int first_track_length = 21; // its low byte
    // The chunk now stops between the 0xFF and the 0x2F of the end mark. A reader that went by the
    // length would take the mark's last two bytes for the start of the next track.
    end_past_its_chunk[first_track_length] -= 2;
    EXPECT_EQ(
        platform::plain_midi(end_past_its_chunk),
        midi_file({joined({{0x10, 0x90, 60, 96}, end_of_track}), joined({note, end_of_track})}));
}

// The cost of an audio call is worked out from what the synthesizer does within the time its
// buffer plays, about 186 ms, and must stay below half of that, less 10 ms for rendering.
TEST(Midi, IsLoopedUnlessThatWouldHoldUpTheMixer) {
    using enum platform::MidiPlay;
    const Bytes note = {0, 0x90, 60, 96}, end_later = {100, 0xFF, 0x2F, 0};
    // All notes fall on one tick. Keys wrap at 128, so a chord of 300 strikes the keys 0 to 43
    // three times and the others twice, which matters because repeated strokes of a key cost more.
    const auto chord = [](int notes, int channel = 0) {
        Bytes events;
        for (int key = 0; key < notes; ++key) {
            const Bytes note_on = {0, static_cast<std::uint8_t>(0x90 + channel),
                                   static_cast<std::uint8_t>(key % 128), 96};
            events.insert(events.end(), note_on.begin(), note_on.end());
        }
        return events;
    };
    // Twelve channels of modulation and expression every 5 ticks at 480 to a quarter note, for
    // two seconds: 4,608 a second, over a note on each channel.
    Bytes dense;
    for (int channel = 0; channel < 12; ++channel)
        dense = joined({dense, chord(1, channel)});
    // 480 ticks to a quarter note are 960 a second at the default tempo, so two seconds hold 384
    // steps. With 24 messages in each that makes 9,216.
    for (int step = 0; step < 2 * 960 / 5; ++step) {
        for (int channel = 0; channel < 12; ++channel) {
            // Only the first channel of a step carries the 5 ticks, so that the messages of all
            // twelve fall on the same tick.
            const std::uint8_t delta = step > 0 && channel == 0 ? 5 : 0;
            // The second message relies on running status: after the delta of 0 come controller 11
            // and its value, with no status byte.
            const Bytes two = {delta, static_cast<std::uint8_t>(0xB0 + channel), 1, 64, 0, 11, 100};
            dense.insert(dense.end(), two.begin(), two.end());
        }
    }
    // The longest delta there is, on an empty text, which the plain form keeps. Eight of them make
    // 2,147,483,640 ticks, just within a signed 32-bit count; the ninth goes beyond it.
    const Bytes far = {0xFF, 0xFF, 0xFF, 0x7F, 0xFF, 1, 0};
    // The cost grows with the voices touched, not just with the number of events. 800 controllers
    // over 128 notes touch voices 102,400 times and are refused, while over 4 notes they do so
    // 3,200 times and may loop. Looping multiplies the cost of a short song: one of 5 ms begins
    // about 37 times in 186 ms, so 100 keys come to some 3,700 strokes, but 250 strokes of one key
    // to over 9,000, which is why that song is played once only.
    const struct {
        const char* what;
        Bytes file;
        platform::MidiPlay way;
    } cases[] = {
        {"ordinary", midi_file({joined({note, end_later})}), looped},
        {"no division: 4 ms a tick", midi_file({joined({note, end_later})}, 0), looped},
        {"dense controllers", midi_file({joined({dense, end_of_track})}, 480), looped},
        {"3,000 notes at once every half second", midi_file({joined({chord(3000), end_later})}),
         looped},
        // The song begins again in every block of 64 samples, and costs little each time.
        {"hurried by a tempo of 1 µs",
         midi_file({joined({note, end_later}), {0, 0xFF, 0x51, 3, 0, 0, 1, 0, 0xFF, 0x2F, 0}}),
         looped},
        {"no time", midi_file({joined({note, end_of_track})}), once},
        {"no tracks", midi_file({}), once},
        {"all at once after a tempo of 0",
         midi_file({joined({{0, 0xFF, 0x51, 3, 0, 0, 0}, chord(10), end_later})}), looped},
        {"300 notes at once, begun again in every block",
         midi_file({joined({{0, 0xFF, 0x51, 3, 0, 3, 0xE8}, chord(300), {1, 0xFF, 0x2F, 0}})}),
         once},
        {"more ticks than the synthesizer counts",
         midi_file({joined({note, repeated(far, 9), end_of_track})}), once},
        {"12,000 notes at once", midi_file({joined({chord(12000), end_later})}), never},
        {"12,000 notes at once after a tempo of 0",
         midi_file({joined(
             {{0, 0xFF, 0x51, 3, 0, 0, 0}, note, repeated({1, 0x90, 60, 96}, 12000), end_later})}),
         never},
        // Each of them touches every voice that sounds on the channel.
        {"800 controllers at once over 128 notes",
         midi_file({joined({chord(128), repeated({0, 0xB0, 1, 64}, 800), end_later})}), never},
        // Every stroke touches all the voices that the key still sounds with.
        {"one key struck 1,000 times at once",
         midi_file({joined({repeated(note, 1000), end_later})}), never},
        {"one key struck 250 times at once, begun again every 5 ms",
         midi_file({joined(
             {{0, 0xFF, 0x51, 3, 0, 0x13, 0x88}, repeated(note, 250), {100, 0xFF, 0x2F, 0}})}),
         once},
        {"100 keys struck at once, begun again every 5 ms",
         midi_file({joined({{0, 0xFF, 0x51, 3, 0, 0x13, 0x88}, chord(100), {100, 0xFF, 0x2F, 0}})}),
         looped},
        // At 1 µs a quarter note the first block reaches 65 million ticks, and the slow tempo
        // counts from there: all the notes come in the second block.
        {"notes a tick apart after a tempo that no block sees",
         [&] {
             // As 16 divides 128, a key comes back on the same channel each time, and each of the
             // 128 pairs is struck seven or eight times.
             Bytes notes;
             for (int stroke = 0; stroke < 1000; ++stroke) {
                 const Bytes next = {1, static_cast<std::uint8_t>(0x90 + stroke % 16),
                                     static_cast<std::uint8_t>(stroke % 128), 96};
                 notes.insert(notes.end(), next.begin(), next.end());
             }
             // The slow tempo of 0xFFFFFF µs over 0x7FFF ticks makes about half a millisecond a
             // tick. By that tempo alone the notes would spread over half a second and look
             // harmless.
             return midi_file(
                 {joined({{0, 0xFF, 0x51, 3, 0, 0, 1, 1, 0xFF, 0x51, 3, 0xFF, 0xFF, 0xFF},
                          notes,
                          end_of_track})},
                 0x7FFF);
         }(),
         once},
        // Of two tempos in one block the last track's counts.
        {"the last tempo read is fast",
         midi_file({joined({{0, 0xFF, 0x51, 3, 0xFF, 0xFF, 0xFF}, chord(300), end_later}),
                    {0, 0xFF, 0x51, 3, 0, 0, 1, 0, 0xFF, 0x2F, 0}}),
         once},
        {"the last tempo read is slow",
         midi_file({joined({{0, 0xFF, 0x51, 3, 0, 0, 1}, chord(300), end_later}),
                    {0, 0xFF, 0x51, 3, 0xFF, 0xFF, 0xFF, 0, 0xFF, 0x2F, 0}}),
         looped},
        {"800 controllers at once over 4 notes",
         midi_file({joined({chord(4), repeated({0, 0xB0, 1, 64}, 800), end_later})}), looped},
        {"not a song", {}, never},
    };
    // The judgement takes the plain form only, so each song is converted first. A refused song
    // arrives empty and must come out as never.
    for (const auto& song : cases)
        EXPECT_EQ(platform::safe_way_to_play(platform::plain_midi(song.file)), song.way)
            << song.what;
    EXPECT_EQ(platform::safe_way_to_play(midi_file({{0, 0xF7, 1, 0xF6, 0, 0xFF, 0x2F, 0}})), never)
        << "not in the plain form";
}

TEST(Music, TellsFormatsApart) {
    // In a wave file WAVE stands at offset 8. The second file has it one byte later and must not
    // pass. Writing the first also makes a folder whose name ends like that of a song.
    write_text("folder.mid/a", "RIFF....WAVE");
    write_text("b", "RIFF.....WAVE");
    // The extension decides, in either case of letters. A single digit marks an old song, but 05
    // does not. An empty name and a folder give 0 without a line in the log, so only a.05 is
    // reported.
    for (const auto& [file, format] : {std::pair{"game.5", 1},
                                       {"a.bam", 1},
                                       {"a.MOD", 4},
                                       {"a.s3m", 128},
                                       {"", 0},
                                       {"folder.mid", 0},
                                       {"a.05", 0}})
        EXPECT_EQ(musicformatof(file), format) << file;
    EXPECT_THAT(log_lines(), ElementsAre("unknown format: a.05 - 05"));
    EXPECT_TRUE(fileiswave("folder.mid/a"));
    EXPECT_FALSE(fileiswave("b"));
}

TEST(Music, ConvertsAnOldSongOnceAndCleansUp) {
    temp_folder = scratch_folder();
    // With the four bytes of the signature the file is 0x10AB bytes long. The low byte of that
    // length, ab, goes into the name of the converted song.
    write_old_song("songs/game.3", Bytes(4096 + 0xAB - 4, 0x80));
    const std::string converted = temp_folder + "game.3-ab.bmd";
    audioopen();
    songplay("songs/game.3");
    EXPECT_EQ(speaker.song, converted);
    // Marks the converted file, so that a second conversion would show by overwriting the mark.
    write_text(converted, "kept");
    songplay("songs/game.3");
    EXPECT_EQ(read_text(converted), "kept");

    // A song that cannot be loaded still ends the one before it, so the speaker is left without a
    // song.
    songplay("missing.ogg");
    EXPECT_EQ(speaker.song, "");
    EXPECT_THAT(log_lines(), ElementsAre("Could not load song missing.ogg"));
    audioclose();
    EXPECT_FALSE(fileexists(converted));
}

// Each game chosen opens audio anew, takes the music volume it finds as its own and starts from
// silence. The game before faded its digital song out, and the next one fades its own in from
// there.
TEST(Music, TheNextGameFadesItsFirstDigitalSongInFromSilence) {
    write_text("a.ogg", "digital");
    std::vector<std::vector<int>> fades_in;
    for (int game = 0; game < 2; ++game) {
        audioopen();
        audioopenagain();
        const int saved_volume = songvolumeget();
        songvolumeset(0);

        songplay("a.ogg");
        // Drops what starting the song has set, so that only the steps of the fade are recorded.
        speaker.volumes_set.clear();
        songvolumefade(saved_volume);
        fades_in.push_back(speaker.volumes_set);
        songvolumefade(0);
        songstop();

        // With the song stopped, this fade no longer works on the digital song's volume, which
        // line of volumes the next game must still find at 0.
        songvolumefade(0);
        audioclose();
        audiocloseagain();
        // Comes after closing, because the next round reads its saved volume before it plays
        // anything.
        songvolumeset(saved_volume);
    }
    // A volume of 0 is silence, and any other n is set as (n + 1) * 8, so 8 gives 72 and 15 gives
    // 128. The first game's digital song starts from its initial 15 and moves down to 8; the
    // second finds the 0 left by the first and climbs, with no step of 8.
    EXPECT_THAT(fades_in, ElementsAre(ElementsAre(128, 120, 112, 104, 96, 88, 80, 72),
                                      ElementsAre(0, 16, 24, 32, 40, 48, 56, 64, 72)));
}

// Files exist for the effects 0 to 11 only; the hook makes up a name for any number, so a higher
// one leads to a missing file.
class Audio : public testing::Test {
    void SetUp() override {
        write_text("a.mid", "midi");
        write_text("a.ogg", "digital");
        for (int effect = 0; effect < 12; ++effect)
            write_bytes(concat("sfx", effect, ".wav"), builder::plain_sound().bytes);
        engine_hooks.sfxfilename = [](int effect) { return concat("sfx", effect, ".wav"); };
        audioopen();
    }
};

TEST_F(Audio, MidiAndDigitalSongsKeepTheirOwnVolumes) {
    songplay("a.mid");
    EXPECT_EQ(speaker.volume, 72);
    songplay("a.ogg");
    EXPECT_EQ(speaker.volume, 128);
    EXPECT_EQ(songvolumeget(), 15);
    // Reaches the digital song alone, since that is the one playing: the MIDI song below still
    // reports 8.
    songvolumeset(3);
    songplay("a.mid");
    EXPECT_EQ(songvolumeget(), 8);
    songplay("a.ogg");

    speaker.volumes_set.clear();
    // The target is held at 0. From 3 the fade takes the steps 3, 2, 1 and 0 at 10 ms each, hence
    // the 0.04 seconds; without the limit it would go on counting down.
    songvolumefade(INT_MIN);
    EXPECT_THAT(speaker.volumes_set, ElementsAre(32, 24, 16, 0));
    EXPECT_NEAR(platform::timer_seconds(), 0.04, 0.001);
}

TEST_F(Audio, ASongStartsMutedOnlyWhenTheMusicIsSilent) {
    songvolumeset(0);
    songplay("a.ogg");
    EXPECT_EQ(speaker.volume, 0);
    songvolumeset(5);
    songplay("a.ogg");
    EXPECT_EQ(speaker.volume, 48);

    // Fading out must not cost the digital songs their volume of 5: after a MIDI song in between,
    // the next one sounds at 48 again, not at 0.
    songvolumefade(0);
    songplay("a.mid");
    songplay("a.ogg");
    EXPECT_EQ(speaker.volume, 48);
}

// A song that does not load leaves nothing to stop, so the volume set next is still on the scale
// of the song before it.
TEST_F(Audio, AfterASongThatFailedStoppingKeepsTheVolumeScale) {
    songplay("a.ogg");
    songplay("missing.ogg");
    songstop();
    songvolumeset(3);
    songplay("a.mid");
    // Had songstop changed the scale, the 3 would have gone to the MIDI songs, and this would be
    // 32.
    EXPECT_EQ(speaker.volume, 72);
    songplay("a.ogg");
    EXPECT_EQ(speaker.volume, 32);
}

TEST_F(Audio, EffectsPauseResumeAndEnd) {
    soundplay(1, false);
    soundplay(2, true);
    soundpause(1);
    platform::sleep_ms(1000);
    // A paused effect counts as playing, however long the pause lasts.
    EXPECT_TRUE(soundplaying(1));
    // Resumes effect 1 where it was paused, and leaves the looping effect 2 alone. Neither is
    // started anew, so sounds_played still has just two entries.
    soundplay(1, false);
    soundplay(2, true);
    platform::sleep_ms(1000);
    EXPECT_FALSE(soundplaying(1));
    EXPECT_TRUE(soundplaying(2));
    EXPECT_THAT(speaker.sounds_played, ElementsAre("sfx1.wav", "sfx2.wav"));
    soundstop(2);
    EXPECT_FALSE(soundplaying(2));
    EXPECT_EQ(speaker.channels[1].file, "");

    speaker.sound_length_ms = 0; // over before the mixer has answered
    soundplay(1, false);
    EXPECT_FALSE(soundplaying(1));
}

TEST_F(Audio, SilentSlotsAreReusedInTurn) {
    // Runs one past the last slot. The effects loop, so none falls silent to make room, and effect
    // 8 is turned away.
    for (int effect = 0; effect <= effect_slot_count; ++effect)
        soundplay(effect, true);
    EXPECT_THAT(log_lines(),
                ElementsAre("LoadSound(\"sfx8.wav\", 8) no more sound slots available"));

    // Pausing does not give up a slot, so slot 1 must not be handed out below.
    soundpause(1);
    soundstop(0);
    soundstop(5);
    // Slots 0 and 5 are both silent, yet 5 is taken first, so nothing may count on getting the
    // lowest free number.
    EXPECT_EQ(effectslotload(8), 5);
    EXPECT_EQ(effectslotload(9), 0);
    // Freeing gives up the slot even though its effect was still looping.
    soundfree(7);
    EXPECT_EQ(effectslotload(10), 7);

    // Closing forgets the loaded effects, including the paused one, so no slot number may be kept
    // across it.
    audioclose();
    audioopen();
    EXPECT_EQ(effectslotfind(1), no_effect_slot);
}

TEST_F(Audio, OnlyAnOversizedEffectIsLogged) {
    // The header takes 44 bytes and a sample 2, so the file has exactly 512,000 bytes, the largest
    // size accepted. The byte added below takes it over the limit.
    Bytes largest = builder::wave_file(std::vector<int>((512'000 - 44) / 2));
    write_bytes("sfx0.wav", largest);
    largest.push_back(0);
    write_bytes("sfx1.wav", largest);
    write_bytes("sfx2.wav", {});
    // Effect 2 is an empty file and 99 has none. Both are passed over without a sound or a line in
    // the log.
    for (const int effect : {0, 1, 2, 99})
        soundplay(effect, false);
    EXPECT_THAT(speaker.sounds_played, ElementsAre("sfx0.wav"));
    EXPECT_THAT(log_lines(), ElementsAre("Sound effect file too large (>500k): sfx1.wav"));
}

} // namespace
