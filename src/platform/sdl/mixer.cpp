#include "platform/mixer.h"

#include "platform/file.h"
#include "platform/midi.h"
#include "platform/ogg.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <utility>
#include <vector>

namespace platform {

struct Sound {
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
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

Mix_Music* song = nullptr;
// What the synthesizer reads a MIDI song from, when that is not the file. The mixer may read it
// until the song is freed.
std::vector<std::uint8_t> song_bytes;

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

// The song loaded from the file is loaded again without its escape events when it has any.
bool midi_play(File& file) {
    const std::int64_t size = file.size();
    if (size < 0 || size > max_midi_bytes)
        return false;
    std::vector<std::uint8_t> bytes(size);
    file.read(bytes);
    std::vector<std::uint8_t> playable = without_escapes(bytes);
    const MidiPlay way = safe_way_to_play(playable);
    if (way == MidiPlay::never)
        return false;
    if (playable != bytes) {
        free_song();
        song_bytes = std::move(playable);
        song = Mix_LoadMUSType_RW(
            SDL_RWFromConstMem(song_bytes.data(), static_cast<int>(song_bytes.size())), MUS_MID,
            SDL_TRUE);
        if (!song)
            return false;
    }
    return Mix_PlayMusic(song, way == MidiPlay::looped ? for_ever : 1) == 0;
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

} // namespace

bool mixer_open() {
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
    return true;
}

void mixer_close() {
    free_song();
    Mix_ChannelFinished(nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    // Not SDL_Quit, which would take the window with it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool music_play(const std::string& file) {
    free_song();
    File opened(file, FileMode::read);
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

void music_halt() {
    Mix_HaltMusic();
}

void music_resume() {
    Mix_ResumeMusic();
}

int music_volume() {
    return Mix_VolumeMusic(-1);
}

void set_music_volume(int volume) {
    Mix_VolumeMusic(volume);
}

SoundRef sound_load(const std::string& file) {
    SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
    if (!stream)
        return nullptr;
    auto sound = std::make_shared<Sound>();
    sound->chunk.reset(Mix_LoadWAV_RW(stream, SDL_TRUE));
    return sound->chunk ? sound : nullptr;
}

bool channel_play(int channel, const SoundRef& sound, bool loop) {
    return Mix_PlayChannelTimed(channel, sound->chunk.get(), loop ? for_ever : 0, for_ever) != -1;
}

void channel_pause(int channel) {
    Mix_Pause(channel);
}

void channel_resume(int channel) {
    Mix_Resume(channel);
}

void channel_halt(int channel) {
    Mix_HaltChannel(channel);
}

void on_channel_finished(void (*callback)(int channel)) {
    Mix_ChannelFinished(callback);
}

} // namespace platform
