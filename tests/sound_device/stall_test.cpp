// A sound device whose audio call stops returning must not hold up the program. The mixer runs a
// post effect last in every audio call, so one that sleeps stands for a synthesizer that is slow,
// or that never returns.
#include "app/shutdown.h"
#include "builder/audio.h"
#include "engine/hooks.h"
#include "engine/music.h"
#include "engine/sound_effects.h"
#include "engine/temp_folder.h"
#include "support/background.h"
#include "support/files.h"

#include <SDL_mixer.h>
#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace {

using namespace std::chrono_literals;

constexpr int never_ends = -1;
std::atomic<int> audio_call_ms = 0;

void hold_audio_call(int /*channel*/, void* /*stream*/, int /*length*/, void* /*data*/) {
    while (audio_call_ms == never_ends)
        std::this_thread::sleep_for(1s);
    std::this_thread::sleep_for(std::chrono::milliseconds(audio_call_ms));
}

// Each call's name goes to this file once it has returned.
constexpr const char* returned_file = "returned";

void call(const char* name, const std::function<void()>& engine_call) {
    engine_call();
    std::ofstream(returned_file, std::ios::app) << name << '\n';
}

// From the title song into the game, a sound, audio opened again as for the next game chosen, and
// out of the program the way the player leaves it. The sound is loaded before the audio calls slow
// down, the song after.
[[noreturn]] void play_and_leave(int milliseconds) {
    tempfoldercreate();
    audioopen();
    soundplay(0, false);
    Mix_RegisterEffect(MIX_CHANNEL_POST, hold_audio_call, nullptr, nullptr);
    audio_call_ms = milliseconds;
    call("songplay", [] { songplay("song.mid"); });
    call("songvolumeset", [] { songvolumeset(12); });
    call("songvolumefade", [] { songvolumefade(9); });
    call("soundplay", [] { soundplay(0, true); });
    call("soundstop", [] { soundstop(0); });
    call("audioclose", [] { audioclose(); });
    call("audioopen", [] { audioopen(); });
    call("songplay", [] { songplay("song.mid"); });
    call("soundplay", [] { soundplay(0, false); });
    leave_program(false);
}

struct Case {
    const char* audio_calls;
    int milliseconds;
    std::vector<std::string> log;
};

const Case cases[] = {
    {"that never end", never_ends, {"The mixer stopped responding: playing on without sound"}},
    {"of half a second each", 500, {}},
};

TEST(LongAudioCalls, NeverFreezeThePlayer) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", "heard.raw", 1);
    setenv("SDL_DISKAUDIODELAY", "20", 1);
    write_bytes("song.mid", builder::plain_song().bytes);
    write_bytes("sound.wav", builder::plain_sound().bytes);
    engine_hooks.sfxfilename = [](int /*effect*/) { return std::string("sound.wav"); };

    for (const Case& test : cases) {
        SCOPED_TRACE(test.audio_calls);
        clear_log();
        std::filesystem::remove(returned_file);
        temp_folder = scratch_folder() + "temp/";
        std::filesystem::remove_all(temp_folder);

        const ChildEnd child = run_watched([&]() -> int { play_and_leave(test.milliseconds); }, 60);
        EXPECT_TRUE(child.ended) << "held up after:\n" << read_text(returned_file);
        EXPECT_EQ(child.exit_code, 0);
        EXPECT_THAT(read_text(returned_file),
                    testing::Eq("songplay\nsongvolumeset\nsongvolumefade\nsoundplay\nsoundstop\n"
                                "audioclose\naudioopen\nsongplay\nsoundplay\n"));
        EXPECT_EQ(log_lines(), test.log);
        EXPECT_FALSE(std::filesystem::exists(temp_folder));
    }
}

} // namespace
