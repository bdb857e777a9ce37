#include "platform/mixer.h"

#include "platform/file.h"
#include "platform/midi.h"
#include "platform/ogg.h"
#include "platform/sdl/sound_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace platform {

namespace {
void free_chunk(Mix_Chunk* chunk);
}

struct Sound {
    std::unique_ptr<Mix_Chunk, decltype(&free_chunk)> chunk{nullptr, free_chunk};
};

namespace {

constexpr int sample_rate = 22050;
constexpr int speaker_count = 2;
constexpr int buffer_samples = 4096;
constexpr int for_ever = -1;
constexpr std::int64_t max_midi_bytes = 8 << 20;
// A loop shorter than this sends the decoder back to its start once every few samples, and each
// time it seeks through the file: a loop of one sample costs more than the music itself. This one
// goes back at most twice in each audio call.
constexpr double shortest_loop_seconds = 0.1;

static_assert(max_mixer_volume == MIX_MAX_VOLUME && mixer_channel_count <= MIX_CHANNELS);

// The synthesizer works inside the audio call, with the mixer locked, and every call that takes the
// lock waits for the audio call to end. Should one never end, the program would wait for ever. So
// those calls are made on a thread of their own, and the caller waits only while audio calls keep
// ending: after a second without one, the mixer counts as stalled and is left alone for the rest
// of the run. A call ends about five times a second, as a buffer lasts 0.19 s.
using Clock = std::chrono::steady_clock;
constexpr Clock::duration stall_time = std::chrono::seconds(1);

// Marked last thing in every audio call.
std::atomic<Clock::rep> last_mix_end = 0;

void mark_mix_end(void* /*data*/, Uint8* /*stream*/, int /*length*/) {
    last_mix_end = Clock::now().time_since_epoch().count();
}

Clock::time_point mix_end() {
    return Clock::time_point(Clock::duration(last_mix_end.load()));
}

struct CallThread {
    std::mutex lock;
    std::condition_variable changed;
    std::function<void()> call; // to be made, or being made; empty once made
    bool holds_mixer = false;   // the call has locked the mixer and works on its own
};
// Never destroyed, as a stalled call may still be waiting in it when the process ends.
CallThread& call_thread = *new CallThread;
thread_local bool on_call_thread = false;

bool stalled = false; // kept by the callers, never on the call thread
void (*stall_callback)() = nullptr;

SDL_AudioDeviceID device = 0;

[[noreturn]] void make_calls() {
    on_call_thread = true;
    std::unique_lock lock(call_thread.lock);
    for (;;) {
        call_thread.changed.wait(lock, [] { return static_cast<bool>(call_thread.call); });
        lock.unlock();
        call_thread.call();
        lock.lock();
        call_thread.call = nullptr;
        call_thread.changed.notify_all();
    }
}

void stall() {
    stalled = true;
    if (stall_callback)
        stall_callback();
}

// Makes the call on the call thread and waits for it. False when the mixer has stalled, before or
// during the call: then the call is left to finish, or not, on its own.
bool watched(std::function<void()> call) {
    if (on_call_thread) {
        call();
        return true;
    }
    if (stalled)
        return false;
    static std::once_flag started;
    std::call_once(started, [] { std::thread(make_calls).detach(); });
    std::unique_lock lock(call_thread.lock);
    call_thread.call = std::move(call);
    call_thread.changed.notify_all();
    for (Clock::time_point watched_from = Clock::now(); call_thread.call;) {
        if (call_thread.holds_mixer) {
            call_thread.changed.wait(lock);
            watched_from = Clock::now();
            continue;
        }
        const Clock::time_point deadline = std::max(watched_from, mix_end()) + stall_time;
        const Clock::time_point now = Clock::now();
        if (now >= deadline + stall_time) {
            // This thread slept far too long, so the process was stopped: watch anew.
            watched_from = now;
        } else if (now >= deadline) {
            lock.unlock();
            stall();
            return false;
        } else {
            call_thread.changed.wait_until(lock, deadline);
        }
    }
    return true;
}

// The call's value, or `otherwise` when the mixer has stalled.
template <typename Result>
Result watched(std::function<Result()> call, Result otherwise) {
    const auto result = std::make_shared<Result>(otherwise);
    return watched([call = std::move(call), result] { *result = call(); }) ? *result : otherwise;
}

void set_holds_mixer(bool holds) {
    const std::scoped_lock lock(call_thread.lock);
    call_thread.holds_mixer = holds;
    call_thread.changed.notify_all();
}

// The mixer does not tell which device it opened. It opens no other, so that is the one that runs.
SDL_AudioDeviceID find_device() {
    constexpr SDL_AudioDeviceID most_devices = 16;
    for (SDL_AudioDeviceID id = 1; id <= most_devices; ++id) {
        if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED)
            return id;
    }
    return 0;
}

// For a call that keeps the mixer locked while it works for long, such as decoding a whole sound:
// the lock is taken first, and then the time it takes does not look like a stall.
template <typename Result>
Result with_mixer_held(const std::function<Result()>& call) {
    SDL_LockAudioDevice(device);
    set_holds_mixer(device != 0);
    Result result = call();
    set_holds_mixer(false);
    SDL_UnlockAudioDevice(device);
    return result;
}

// A stalled mixer may still be playing the sound, so it keeps it.
void free_chunk(Mix_Chunk* chunk) {
    watched([chunk] { Mix_FreeChunk(chunk); });
}

Mix_Music* song = nullptr;
// The plain form of the MIDI song, which the synthesizer reads. The mixer may read it until the
// song is freed, and a stalled mixer to the end of the process: so it is never destroyed.
std::vector<std::uint8_t>& song_bytes = *new std::vector<std::uint8_t>;

// MIDI is silent without a sound font, and the mixer itself looks in one or two places only.
void find_sound_font() {
    if (Mix_GetSoundFonts())
        return;
    for (const char* path :
         {"/usr/share/sounds/sf2/default-GM.sf2", "/usr/share/sounds/sf2/TimGM6mb.sf2",
          "/usr/share/soundfonts/default.sf2"}) {
        if (File(path, FileMode::read) && Mix_SetSoundFonts(path) != 0)
            return;
    }
}

void free_song() {
    music_halt();
    if (song)
        Mix_FreeMusic(song);
    song = nullptr;
    song_bytes.clear();
}

// The synthesizer is handed the song in its plain form, and loops it only where that is safe.
bool midi_play(File& file) {
    const std::int64_t size = file.size();
    if (size < 0 || size > max_midi_bytes)
        return false;
    std::vector<std::uint8_t> bytes(size);
    file.read(bytes);
    std::vector<std::uint8_t> plain = plain_midi(bytes);
    int rate = sample_rate; // unless the device asked for another
    Mix_QuerySpec(&rate, nullptr, nullptr);
    const MidiPlay way = safe_way_to_play(plain, rate);
    if (way == MidiPlay::never)
        return false;
    free_song();
    song_bytes = std::move(plain);
    song = Mix_LoadMUSType_RW(
        SDL_RWFromConstMem(song_bytes.data(), static_cast<int>(song_bytes.size())), MUS_MID,
        SDL_TRUE);
    return song && Mix_PlayMusic(song, way == MidiPlay::looped ? for_ever : 1) == 0;
}

bool is_short(double seconds) {
    return seconds >= 0 && seconds < shortest_loop_seconds; // -1: none, or not known
}

// A loop of a few samples is played as if the song had no loop tags. A song that is itself that
// short is played once.
bool ogg_play(File& file) {
    if (is_short(Mix_GetMusicLoopLengthTime(song))) {
        const std::int64_t size = file.size();
        if (size < 0 || !std::in_range<int>(size))
            return false;
        std::vector<std::uint8_t> bytes(size);
        file.read(bytes);
        free_song();
        song_bytes = without_loop_tags(bytes);
        song = Mix_LoadMUSType_RW(
            SDL_RWFromConstMem(song_bytes.data(), static_cast<int>(song_bytes.size())), MUS_OGG,
            SDL_TRUE);
        if (!song)
            return false;
    }
    const bool loops =
        !is_short(Mix_GetMusicLoopLengthTime(song)) && !is_short(Mix_MusicDuration(song));
    return Mix_PlayMusic(song, loops ? for_ever : 1) == 0;
}

// The mixer tells most kinds of sound effect by their first four bytes.
std::string magic_of(File& file) {
    std::array<std::uint8_t, 4> magic{};
    file.read(magic);
    file.seek(0);
    return {magic.begin(), magic.end()};
}

// A MIDI song is not loaded before its plain form, as each load makes a synthesizer and reads the
// sound font. It is told by its bytes, whatever its name, where the mixer would go by a name's
// extension first.
bool play_song(const std::string& file) {
    free_song();
    File opened(file, FileMode::read);
    if (opened && magic_of(opened) == "MThd") {
        const bool playing = midi_play(opened);
        if (!playing)
            free_song();
        return playing;
    }
    if (opened)
        song = Mix_LoadMUS(file.c_str());
    const Mix_MusicType type = song ? Mix_GetMusicType(song) : MUS_NONE;
    const bool playing = song && (type == MUS_MID   ? midi_play(opened)
                                  : type == MUS_OGG ? ogg_play(opened)
                                                    : Mix_PlayMusic(song, for_ever) == 0);
    if (!playing)
        free_song();
    return playing;
}

} // namespace

// A stalled mixer is left open, and opening it again gives the same silent one.
bool mixer_open() {
    if (stalled)
        return true;
    // Otherwise SDL turns Ctrl+C and SIGTERM into events.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    if (Mix_OpenAudio(sample_rate, AUDIO_S16LSB, speaker_count, buffer_samples) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        Mix_Quit();
        return false;
    }
    find_sound_font();
    device = find_device();
    watched([] { Mix_SetPostMix(mark_mix_end, nullptr); });
    return true;
}

void mixer_close() {
    watched([] {
        free_song();
        Mix_ChannelFinished(nullptr);
        Mix_CloseAudio();
        Mix_Quit();
        // Not SDL_Quit, which would take the window with it.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    });
}

void close_sound_device() {
    if (SDL_WasInit(SDL_INIT_AUDIO) != 0)
        watched([] { SDL_QuitSubSystem(SDL_INIT_AUDIO); });
}

// Loading takes no lock, so audio calls go on ending while a long song loads.
bool music_play(const std::string& file) {
    return watched<bool>([file] { return play_song(file); }, true);
}

void music_halt() {
    watched([] { Mix_HaltMusic(); });
}

void music_resume() {
    watched([] { Mix_ResumeMusic(); });
}

// Reading the volume takes no lock.
int music_volume() {
    return Mix_VolumeMusic(-1);
}

void set_music_volume(int volume) {
    watched([volume] { Mix_VolumeMusic(volume); });
}

namespace {

SoundRef load_sound(const std::string& file) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream)
        return nullptr;
    auto sound = std::make_shared<Sound>();
    sound->chunk.reset(Mix_LoadWAV_RW(stream, SDL_TRUE));
    return sound->chunk ? sound : nullptr;
}

} // namespace

// The mixer decodes the whole sound, and any but a wave with its lock held: then the lock is
// taken first, so that the time the decoding takes does not look like a stall.
SoundRef sound_load(const std::string& file) {
    File opened(file, FileMode::read);
    const std::string magic = magic_of(opened);
    if (magic == "RIFF" || magic == "WAVE" || magic == "FORM" || magic == "Crea")
        return watched<SoundRef>([file] { return load_sound(file); }, nullptr);
    return watched<SoundRef>(
        [file] { return with_mixer_held<SoundRef>([&file] { return load_sound(file); }); },
        nullptr);
}

bool channel_play(int channel, const SoundRef& sound, bool loop) {
    Mix_Chunk* chunk = sound->chunk.get();
    return watched<bool>(
        [=] { return Mix_PlayChannelTimed(channel, chunk, loop ? for_ever : 0, for_ever) != -1; },
        false);
}

void channel_pause(int channel) {
    watched([channel] { Mix_Pause(channel); });
}

void channel_resume(int channel) {
    watched([channel] { Mix_Resume(channel); });
}

void channel_halt(int channel) {
    watched([channel] { Mix_HaltChannel(channel); });
}

void on_channel_finished(void (*callback)(int channel)) {
    watched([callback] { Mix_ChannelFinished(callback); });
}

void on_mixer_stall(void (*callback)()) {
    stall_callback = callback;
}

} // namespace platform
