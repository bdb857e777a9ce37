// The scripted platform's sound device: it makes no sound, but records what it is asked to play.
#pragma once

#include "platform/mixer.h"

#include <array>
#include <string>
#include <vector>

namespace platform::scripted {

struct Channel {
    std::string file; // empty while the channel is idle
    bool loops = false;
    bool paused = false;
    int ms_left = 0;
};

// Any file that is not empty loads.
struct Speaker {
    // What the program finds.
    bool present = true;
    int sound_length_ms = 200; // with 0, a sound is over before channel_play returns

    // What the program has done.
    bool open = false;
    std::string song;                      // the file now playing, if any
    int volume = max_mixer_volume;         // of the song
    std::vector<std::string> songs_played; // files, oldest first
    std::vector<std::string> sounds_played;
    std::vector<int> volumes_set;
    std::array<Channel, mixer_channel_count> channels;
};

inline Speaker speaker;

// The clock calls this as virtual time passes.
void advance_sounds(int milliseconds);

} // namespace platform::scripted
