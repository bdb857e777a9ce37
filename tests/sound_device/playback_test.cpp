// Audio through the real mixer. SDL's disk driver writes what would be heard into a file.
#include "builder/audio.h"
#include "engine/hooks.h"
#include "engine/music.h"
#include "engine/sound_effects.h"
#include "engine/temp_folder.h"
#include "engine/text.h"
#include "platform/sound_files.h"
#include "support/background.h"
#include "support/files.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <functional>

namespace {

constexpr int samples_per_second = 2 * 22050;

bool is_loud(int sample) {
    return sample > 200;
}

bool something_was_heard() {
    return std::ranges::any_of(read_words("heard.raw"), is_loud);
}

bool last_second_is_loud() {
    const std::vector<int> samples = read_words("heard.raw");
    return std::any_of(samples.end() - samples_per_second, samples.end(), is_loud);
}

// Waits until the driver has written that much more.
bool record_seconds(int seconds) {
    const std::int64_t bytes = filelength("heard.raw") + 2 * samples_per_second * seconds;
    return eventually([bytes] { return filelength("heard.raw") >= bytes; });
}

// The format chunk is given as 16-bit words: the kind of samples, the channels, the sample rate and
// the bytes a second (two words each), the bytes a frame, the bits a sample, and any more.
Bytes wave_bytes(const std::vector<int>& format, const Bytes& data) {
    const int format_bytes = 2 * std::ssize(format), data_bytes = std::ssize(data);
    const int riff_bytes = 20 + format_bytes + data_bytes;
    return joined({text_bytes("RIFF"), word_bytes({riff_bytes & 0xFFFF, riff_bytes >> 16}),
                   text_bytes("WAVEfmt "), word_bytes({format_bytes, 0}), word_bytes(format),
                   text_bytes("data"), word_bytes({data_bytes & 0xFFFF, data_bytes >> 16}), data});
}

// Square wave, 16-bit mono at 22050 Hz.
void write_wave(const std::string& file, int tenths_of_a_second = 1) {
    std::vector<int> samples(2205 * tenths_of_a_second);
    std::ranges::generate(samples, [at = 0]() mutable { return at++ % 50 < 25 ? 9000 : -9000; });
    write_bytes(file, builder::wave_file(samples));
}

Bytes repeated(const Bytes& bytes, int times) {
    return joined(std::vector<Bytes>(times, bytes));
}

Bytes big_endian_word(int word) {
    return {static_cast<std::uint8_t>(word >> 8), static_cast<std::uint8_t>(word)};
}

// A tracker module whose two positions jump to each other, so that it never ends. The mixer takes
// bytes that it knows nothing of for a module.
Bytes endless_module() {
    Bytes module = text_bytes("two positions");
    module.resize(20); // the title
    // 31 instruments: a name of 22 bytes, then the length, the tuning and volume, and the loop's
    // start and length. Lengths count words. Only the first has a sound.
    for (int instrument = 0; instrument < 31; ++instrument) {
        const bool used = instrument == 0;
        module = joined({module, Bytes(22), big_endian_word(used ? 32 : 0),
                         big_endian_word(used ? 64 : 0), big_endian_word(0),
                         big_endian_word(used ? 32 : 1)});
    }
    Bytes positions(128); // of patterns
    positions[1] = 1;
    module = joined({module, {2, 127}, positions, text_bytes("M.K.")});
    // 64 rows of four channels, four bytes each. On the first row, a note of the instrument with a
    // jump (effect B) to the other position.
    for (int pattern = 0; pattern < 2; ++pattern) {
        Bytes rows(1024);
        rows[1] = 214; // the note's period
        rows[2] = 0x1B;
        rows[3] = static_cast<std::uint8_t>(1 - pattern);
        module = joined({module, rows});
    }
    Bytes sound(64);
    std::ranges::generate(sound, [at = 0]() mutable { return at++ % 8 < 4 ? 100 : 156; });
    return joined({module, sound});
}

// 24 s of Opus: 200 packets of six empty frames of 20 ms each, which the decoder fills in.
Bytes opus_stream() {
    constexpr int first_page = 2, last_page = 4, packets = 200;
    const Bytes header =
        joined({text_bytes("OpusHead"), {1, 1}, word_bytes({0, 48000, 0, 0}), {0}});
    const Bytes remarks = joined({text_bytes("OpusTags"), word_bytes({0, 0, 0, 0})});
    const std::vector<Bytes> sound(packets, Bytes{0xFB, 6});
    return joined({builder::ogg_page(first_page, 0, 0, {header}),
                   builder::ogg_page(0, 0, 1, {remarks}),
                   builder::ogg_page(last_page, packets * 5760, 2, sound)});
}

// MPEG audio frames of layer III at 8000 Hz, mono, of 576 samples each. One of 8 kbit/s takes
// 72 bytes; one whose bit rate is not given can be as short as its header and side information.
const Bytes slowest_frame = joined({{0xFF, 0xE3, 0x18, 0xC0}, Bytes(68)});
const Bytes shortest_frame = joined({{0xFF, 0xE3, 0x08, 0xC0}, Bytes(9)});

platform::SoundFormat format_named(const std::string& file) {
    return file.ends_with(".wav")   ? platform::SoundFormat::wave
           : file.ends_with(".ogg") ? platform::SoundFormat::ogg
                                    : platform::SoundFormat::mp3;
}

// The steps in a watched child, which is killed after a minute, or once it holds more than a GiB.
ChildEnd run_steps(const std::function<bool()>& steps) {
    constexpr std::int64_t max_bytes = std::int64_t{1} << 30;
    return run_watched([&] { return steps() ? EXIT_SUCCESS : EXIT_FAILURE; }, 60, max_bytes);
}

// It ended by itself, and the steps went well.
bool went_well(const ChildEnd& end) {
    return end.ended && end.exit_code == EXIT_SUCCESS;
}

class Playback : public testing::Test {
    void SetUp() override {
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", "heard.raw", 1);
        setenv("SDL_DISKAUDIODELAY", "20", 1);
        temp_folder = scratch_folder();
        write_wave("tone.wav");
        write_bytes("game.1", joined({text_bytes("CBMF"), {0x10, 60, 0x11, 64, 0x83, 0x20, 0x21}}));
        engine_hooks.sfxfilename = [](int effect) {
            return std::string(effect == 0 ? "tone.wav" : "tone.ogg");
        };
    }

    void TearDown() override {
        audioclose();
    }
};

TEST_F(Playback, AnOldSongIsHeardAgainAndAgainUntilStopped) {
    audioopen();
    songplay("game.1");
    // The song lasts a fifth of a second.
    ASSERT_TRUE(record_seconds(10));
    EXPECT_TRUE(last_second_is_loud());
    songstop();
    songresume();
    ASSERT_TRUE(record_seconds(2));
    EXPECT_FALSE(last_second_is_loud());
    EXPECT_THAT(log_lines(), testing::IsEmpty());
}

// The synthesizer plays nothing of a song that it cannot read, so such a song is refused.
TEST_F(Playback, EmptyDamagedAndFloodingSongsDoNotStallTheMixer) {
    write_text("empty.1", "CBMF");
    write_text("damaged.mid", "MThd and nothing that makes any sense");
    // One note, and two jumps that keep setting each other's counter.
    write_bytes("flood.1", joined({text_bytes("CBMF"), {0x51, 0x40, 0x10, 60, 0x61, 1, 0x61, 1}}));
    // After the remark, a data byte begins another one, longer than what is left of the file.
    write_bytes("remark.mid", joined({text_bytes("MThd"),
                                      {0, 0, 0, 6, 0, 0, 0, 1, 0, 100},
                                      text_bytes("MTrk"),
                                      {0, 0, 0, 15, 0, 0x90, 60, 100, 0, 0xFF, 1, 0, 100, 60, 0x7F},
                                      {0, 0xFF, 0x2F, 0}}));
    audioopen();
    for (const char* song : {"empty.1", "damaged.mid", "remark.mid", "flood.1"}) {
        songplay(song);
        ASSERT_TRUE(record_seconds(1)) << song;
    }
    EXPECT_FALSE(something_was_heard());
    EXPECT_THAT(log_lines(),
                testing::ElementsAre("Could not load song damaged.mid",
                                     "Could not load song remark.mid",
                                     "Could not load song " + temp_folder + "flood.1-c.bmd"));
}

TEST_F(Playback, AMidiSongWithEscapeEventsIsHeardAgainAndAgain) {
    // A note for half a second, escapes before and after it, and half a second of rest that the
    // second escape's delta holds, at 200 ticks a second.
    write_bytes("escapes.mid",
                joined({text_bytes("MThd"),
                        {0, 0, 0, 6, 0, 0, 0, 1, 0, 100},
                        text_bytes("MTrk"),
                        {0, 0, 0, 21, 0, 0xF7, 2, 0xF3, 1, 0, 0x90, 60, 100, 100, 0x80, 60, 64},
                        {100, 0xF7, 1, 0xF6, 0, 0xFF, 0x2F, 0}}));
    audioopen();
    songplay("escapes.mid");
    ASSERT_TRUE(record_seconds(10));
    EXPECT_TRUE(last_second_is_loud());
    EXPECT_THAT(log_lines(), testing::IsEmpty());
}

TEST_F(Playback, WavAndOggEffectsAreHeardAndEnd) {
    ASSERT_EQ(std::system("oggenc --quiet tone.wav"), 0);
    for (const int effect : {0, 1}) {
        audioopen(); // starts the file anew
        ASSERT_FALSE(something_was_heard());
        soundplay(effect, false);
        EXPECT_TRUE(eventually(something_was_heard)) << effect;
        EXPECT_TRUE(eventually([effect] { return !soundplaying(effect); })) << effect;
        audioclose();
    }
}

// The mixer picks its decoder by the bytes and decodes a whole effect as it loads, while the game
// waits.
TEST_F(Playback, EffectsThatAreNotWhatTheirNamesSayOrLastForHoursAreRefused) {
    write_bytes("module.wav", endless_module());
    write_bytes("module.ogg", endless_module());
    // Over half an hour each.
    write_bytes("slow.wav", wave_bytes({1, 1, 1, 0, 2, 0, 2, 16}, Bytes(4096)));
    write_bytes("dense.mp3", repeated(shortest_frame, 30'000));
    engine_hooks.sfxfilename = [](int effect) {
        return std::string(
            std::array{"module.wav", "module.ogg", "slow.wav", "dense.mp3", "tone.wav"}[effect]);
    };
    EXPECT_TRUE(went_well(run_steps([] {
        audioopen();
        for (int effect = 0; effect < 5; ++effect)
            soundplay(effect, false);
        return eventually(something_was_heard);
    })));
    EXPECT_THAT(log_lines(),
                testing::ElementsAre("Sound effect file does not match its extension: module.wav",
                                     "Sound effect file does not match its extension: module.ogg",
                                     "Sound effect file too long (>3 min): slow.wav",
                                     "Sound effect file too long (>3 min): dense.mp3"));
}

// Every effect that a game could sensibly have still loads.
TEST_F(Playback, NoSoundLastsLongerThanItsHeadersAllow) {
    ASSERT_EQ(std::system("oggenc --quiet tone.wav"), 0);
    const struct {
        std::string file;
        Bytes bytes;
        bool loads;
    } cases[] = {
        {"largest at 8000 Hz.wav", wave_bytes({1, 1, 8000, 0, 8000, 0, 1, 8}, Bytes(511'956)),
         true},
        {"largest at 48000 Hz.wav",
         wave_bytes({1, 2, 48000, 0, 192000 & 0xFFFF, 192000 >> 16, 4, 16}, Bytes(511'956)), true},
        {"ADPCM.wav", wave_bytes({0x11, 1, 8000, 0, 4055, 0, 256, 4, 2, 505}, Bytes(256 * 100)),
         true},
        {"100 Hz.wav", wave_bytes({1, 1, 100, 0, 100, 0, 1, 8}, Bytes(20'000)), false},
        {"tone.ogg", read_bytes("tone.ogg"), true},
        {"opus.ogg", opus_stream(), true},
        {"slowest.mp3", repeated(slowest_frame, 100), true},
        {"shortest.mp3", repeated(shortest_frame, 1000), true},
        {"junk between.mp3",
         joined({repeated(slowest_frame, 20), text_bytes("junk"), repeated(slowest_frame, 20)}),
         true},
    };
    audioopen();
    for (const auto& [file, bytes, loads] : cases) {
        write_bytes(file, bytes);
        Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
        ASSERT_NE(chunk, nullptr) << file;
        const double seconds = chunk->alen / (2.0 * samples_per_second);
        Mix_FreeChunk(chunk);
        EXPECT_LE(seconds, platform::longest_sound_seconds(format_named(file), bytes).value_or(0))
            << file;
        EXPECT_EQ(LoadSound(file, 0) != no_effect_slot, loads) << file;
    }
}

// A loop of one sample sends the decoder back to its start for every sample that it makes.
TEST_F(Playback, AnOggSongWithALoopOfOneSampleIsHeardAndCostsLittle) {
    write_wave("second.wav", 10);
    write_bytes("sample.wav", wave_bytes({1, 1, 22050, 0, 44100, 0, 2, 16}, word_bytes({9000})));
    ASSERT_EQ(std::system("oggenc --quiet second.wav -o plain.ogg &&"
                          " oggenc --quiet second.wav -c LOOPSTART=0 -c LOOPEND=1 -o loop.ogg &&"
                          " oggenc --quiet sample.wav"),
              0);
    const auto played = [](const char* song) {
        return run_steps([song] {
            audioopen();
            songplay(song);
            return record_seconds(10);
        });
    };
    const ChildEnd plain = played("plain.ogg");
    ASSERT_TRUE(went_well(plain));
    const struct {
        const char* song;
        bool looped;
    } cases[] = {{"loop.ogg", true}, {"sample.ogg", false}};
    for (const auto& [song, looped] : cases) {
        const ChildEnd end = played(song);
        EXPECT_TRUE(went_well(end)) << song;
        EXPECT_LT(end.processor_seconds, 4 * plain.processor_seconds) << song;
        EXPECT_TRUE(something_was_heard()) << song;
        EXPECT_EQ(last_second_is_loud(), looped) << song;
    }
}

TEST_F(Playback, WithoutADeviceThereIsOneLogLine) {
    setenv("SDL_DISKAUDIOFILE", "no such folder/heard.raw", 1);
    for (int game = 0; game < 2; ++game) {
        audioopen();
        audioopenagain();
        songplay("game.1");
        songvolumefade(1);
        songstop();
        soundplay(0, true);
        EXPECT_FALSE(soundplaying(0));
        audioclose();
    }
    EXPECT_THAT(log_lines(), testing::ElementsAre("Can't open audio"));
}

} // namespace
