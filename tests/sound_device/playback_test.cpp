// Audio through the real mixer. SDL's disk driver writes what would be heard into a file.
#include "engine/hooks.h"
#include "engine/music.h"
#include "engine/sound_effects.h"
#include "engine/temp_folder.h"
#include "support/background.h"
#include "support/files.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstdlib>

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

// A tenth of a second of square wave, 16-bit mono at 22050 Hz.
void write_wave(const std::string& file) {
    std::vector<int> samples(2205);
    std::ranges::generate(samples, [at = 0]() mutable { return at++ % 50 < 25 ? 9000 : -9000; });
    write_bytes(file,
                joined({text_bytes("RIFF"), word_bytes({36 + 4410, 0}), text_bytes("WAVEfmt "),
                        word_bytes({16, 0, 1, 1, 22050, 0, 44100, 0, 2, 16}), text_bytes("data"),
                        word_bytes({4410, 0}), word_bytes(samples)}));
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
