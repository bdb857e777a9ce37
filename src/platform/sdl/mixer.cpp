#include "platform/mixer.h"

#include "platform/file.h"
#include "platform/midi.h"

#include <SDL.h>
#include <SDL_mixer.h>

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

static_assert(max_mixer_volume == MIX_MAX_VOLUME && mixer_channel_count <= MIX_CHANNELS);

Mix_Music* song = nullptr;
// The plain form of the MIDI song, which the synthesizer reads. The mixer may read it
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
    const bool playing =
        song && (Mix_GetMusicType(song) == MUS_MID ? midi_play(opened)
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
