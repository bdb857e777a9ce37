// A song played through the real mixer in a child process that is watched, so that a song that
// stalls the mixer fails a test instead of holding it up.
#pragma once

#include "sound_device/listening.h"

#include <iosfwd>
#include <string>
#include <vector>

struct Listened {
    double longest_call = 0;         // seconds, from the end of one audio call to the next, less
                                     // the driver's delay; a call that never ended counts as long
                                     // as it was watched
    double processor_per_second = 0; // processor seconds that the child used a second of audio
    bool ended = false;              // by itself and in time, after closing audio, by the program's
                                     // own way out, with code 0
    std::vector<int> heard;          // samples, the speakers in turn, from when the song began

    bool heard_between(double from, double to) const; // seconds
};

std::ostream& operator<<(std::ostream& stream, const Listened& listened);

// No audio call took longer than the sound it made, the child used little processor time for the
// sound, and it ended by itself.
constexpr double little_processor_per_second = 0.1;
void expect_smooth(const Listened& listened);

// The child plays the song for that many seconds of audio, then closes audio and ends. It has
// time_limit_seconds of the clock on the wall for all that.
constexpr double time_limit_seconds = 20;
Listened play_watched(const std::string& file, listening::Way way, double seconds);
