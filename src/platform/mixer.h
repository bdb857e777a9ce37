// The sound device: one looping song, and eight channels for sounds. Apart from mixer_open, these
// are for an open mixer only.
#pragma once

#include <memory>
#include <string>

namespace platform {

bool mixer_open(); // false without a sound device
void mixer_close();

// Replaces the song and plays it for ever. False and silence when the file does not load, or is a
// MIDI song that the synthesizer cannot play safely; platform/midi.h tells of those, and of the
// MIDI songs that are played once only.
bool music_play(const std::string& file);
void music_halt();
void music_resume(); // a halted song stays halted

constexpr int max_mixer_volume = 128;
int music_volume();
void set_music_volume(int volume);

constexpr int mixer_channel_count = 8;

// A sound must be let go before the mixer closes.
struct Sound;
using SoundRef = std::shared_ptr<Sound>;
SoundRef sound_load(const std::string& file); // empty on failure

bool channel_play(int channel, const SoundRef& sound, bool loop);
void channel_pause(int channel);
void channel_resume(int channel);
void channel_halt(int channel);

// Until the mixer closes, the callback hears of every channel that ends or is halted. It may be
// called on one of the mixer's own threads, and even before channel_play has returned.
void on_channel_finished(void (*callback)(int channel));

// Should an audio call ever stop returning, the callback hears of it once, within a second of a
// call here and on the thread of that call. From then on nothing here waits for the mixer, which is
// silent for the rest of the run: songs play as if they did, and sounds neither load nor play.
void on_mixer_stall(void (*callback)());

} // namespace platform
