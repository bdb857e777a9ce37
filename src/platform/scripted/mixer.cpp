/*
 * Stands in for a sound device by keeping its whole state in the shared speaker record, which a
 * driver can set up beforehand and inspect afterwards. Playing a song or a sound only notes its
 * file, and a sound then runs out as advance_sounds takes virtual time off its channel. Both a
 * halt and a natural end go through channel_halt, which tells the registered callback.
 */
#include "platform/mixer.h"

#include "platform/file.h"
#include "platform/scripted/speaker.h"

namespace platform {

using scripted::speaker;

struct Sound {
    std::string file;
};

namespace {

void (*channel_finished)(int channel) = nullptr;

bool loads(const std::string& file) {
    return File(file, FileMode::read).size() > 0;
}

} // namespace

bool mixer_open() {
    speaker.open = speaker.present;
    speaker.volume = max_mixer_volume;
    return speaker.open;
}

void mixer_close() {
    speaker.open = false;
    speaker.song.clear();
    speaker.channels = {};
    channel_finished = nullptr;
}

// The old song stops before the new file is tried, so a failed load leaves no song playing.
bool music_play(const std::string& file) {
    music_halt();
    if (!loads(file))
        return false;
    speaker.song = file;
    speaker.songs_played.push_back(file);
    return true;
}

void music_halt() {
    speaker.song.clear();
}

// Nothing ever pauses the song.
void music_resume() {}

int music_volume() {
    return speaker.volume;
}

void set_music_volume(int volume) {
    speaker.volume = volume;
    speaker.volumes_set.push_back(volume);
}

SoundRef sound_load(const std::string& file) {
    return loads(file) ? std::make_shared<Sound>(Sound{file}) : nullptr;
}

bool channel_play(int channel, const SoundRef& sound, bool loop) {
    speaker.channels[channel] = {sound->file, loop, false, speaker.sound_length_ms};
    speaker.sounds_played.push_back(sound->file);
    // Passing no time ends a sound of length 0 here, so its callback runs before this function
    // returns. A looping sound is left alone.
    scripted::advance_sounds(0);
    return true;
}

void channel_pause(int channel) {
    speaker.channels[channel].paused = true;
}

void channel_resume(int channel) {
    speaker.channels[channel].paused = false;
}

void channel_halt(int channel) {
    // The channel is cleared before the callback, which therefore finds it idle and can start
    // another sound on it.
    speaker.channels[channel] = {};
    if (channel_finished)
        channel_finished(channel);
}

void on_channel_finished(void (*callback)(int channel)) {
    channel_finished = callback;
}

// Nothing here ever stalls.
void on_mixer_stall(void (* /*callback*/)()) {}

void scripted::advance_sounds(int milliseconds) {
    for (int number = 0; number < mixer_channel_count; ++number) {
        Channel& channel = speaker.channels[number];
        if (channel.file.empty() || channel.loops || channel.paused)
            continue;
        // A sound of 200 ms is over after sleeps of 150 and 50; time beyond its end is dropped.
        channel.ms_left -= milliseconds;
        if (channel.ms_left <= 0)
            channel_halt(number);
    }
}

} // namespace platform
