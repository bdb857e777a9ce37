#include "sound_device/listening.h"

#include "engine/music.h"
#include "platform/midi.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <fluidsynth.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>

namespace listening {

namespace {

using namespace std::chrono_literals;

std::int64_t steady_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Runs after the song and the channels are mixed, at the end of every audio call.
void SDLCALL mark_end(int /*channel*/, void* /*stream*/, int /*length*/, void* data) {
    auto& calls = *static_cast<AudioCalls*>(data);
    const std::int64_t now = steady_ns();
    const std::int64_t last = calls.last_end_ns.exchange(now);
    if (last != 0 && now - last > calls.longest_gap_ns)
        calls.longest_gap_ns = now - last;
    ++calls.ended;
}

// The synthesizer says a line for every event that it cannot queue, millions in a flood. They are
// written nowhere, each with a call of its own as its own way of saying them makes.
void say_nowhere(int /*level*/, const char* message, void* /*data*/) {
    static const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    [[maybe_unused]] const ssize_t written = write(nowhere, message, std::strlen(message));
}

// And the disk driver warns at every start that it is no sound device.
void quieten_synthesizer_and_driver() {
    for (int level = FLUID_PANIC; level <= FLUID_DBG; ++level)
        fluid_set_log_function(level, say_nowhere, nullptr);
    SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_NUM_LOG_PRIORITIES);
}

bool is_midi(const Bytes& song) {
    return song.size() >= 4 && std::equal(song.begin(), song.begin() + 4, "MThd");
}

// Played once, straight on the mixer.
Mix_Music* play_once(const Bytes& plain) {
    if (plain.empty())
        return nullptr;
    Mix_Music* music =
        Mix_LoadMUS_RW(SDL_RWFromConstMem(plain.data(), static_cast<int>(plain.size())), SDL_TRUE);
    if (music)
        Mix_PlayMusic(music, 1);
    return music;
}

} // namespace

double processor_seconds(const rusage& usage) {
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double processor_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return processor_seconds(usage);
}

Bytes plain_form(const Bytes& song) {
    if (!is_midi(song))
        return song;
    Bytes plain = platform::plain_midi(song);
    return platform::safe_way_to_play(plain) == platform::MidiPlay::never ? Bytes() : plain;
}

void play(const std::string& file, Way way, double seconds, AudioCalls& calls) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", heard_file, 1);
    setenv("SDL_DISKAUDIODELAY", std::to_string(driver_delay_ms).c_str(), 1);
    quieten_synthesizer_and_driver();
    audioopen();
    if (Mix_RegisterEffect(MIX_CHANNEL_POST, mark_end, nullptr, &calls) == 0) {
        audioclose();
        return;
    }
    Bytes plain; // the mixer reads it until the song is freed
    Mix_Music* once = nullptr;
    if (way == Way::once) {
        plain = plain_form(filereadall(file, 1 << 30).value_or(Bytes()));
        once = play_once(plain);
    } else {
        songplay(file);
    }
    const std::int64_t before = calls.ended;
    calls.ended_before_song = before;
    calls.processor_ns_before_song = static_cast<std::int64_t>(processor_seconds() * 1e9);

    const auto needed = static_cast<std::int64_t>(std::ceil(seconds / buffer_seconds));
    while (calls.ended < before + needed)
        std::this_thread::sleep_for(1ms);
    if (once) {
        Mix_HaltMusic();
        Mix_FreeMusic(once);
    }
    audioclose();
}

} // namespace listening
