// A song played through the real mixer in this process. SDL's disk driver writes what would be
// heard into a file, as fast as the synthesizer makes it, and the mixer's own thread marks the end
// of each audio call where a process that watches this one can read it.
#pragma once

#include "engine/files.h" // Bytes

#include <sys/resource.h>

#include <atomic>
#include <cstdint>
#include <string>

namespace listening {

// As the mixer opens.
constexpr int sample_rate = 22050;
constexpr int speaker_count = 2;
constexpr int buffer_samples = 4096;
constexpr double buffer_seconds = static_cast<double>(buffer_samples) / sample_rate;
// Between audio calls; well below a buffer's length, so that audio runs many times faster than
// it is heard.
constexpr int driver_delay_ms = 5;
constexpr const char* heard_file = "heard.raw"; // 16-bit samples, the speakers in turn

enum class Way {
    looped, // through the engine, as the player plays it
    once,   // what the platform would hand the synthesizer, played once straight on the mixer
};

// Written on the mixer's thread, in memory that a watching process may share.
struct AudioCalls {
    std::atomic<std::int64_t> ended{0};
    std::atomic<std::int64_t> last_end_ns{0};    // on the steady clock, which all processes share
    std::atomic<std::int64_t> longest_gap_ns{0}; // between two ends, the driver's delay included
    std::atomic<std::int64_t> ended_before_song{-1};
    std::atomic<std::int64_t> processor_ns_before_song{0}; // that the process had used
};

// That a process has used, on all of its threads.
double processor_seconds(const rusage& usage);
double processor_seconds(); // this one

// What the platform hands the synthesizer for a MIDI song, or a song of another format as it
// stands. Empty when the platform would refuse it.
Bytes plain_form(const Bytes& song);

// Opens audio, plays the song for that many seconds of audio and closes audio again. It does not
// return while an audio call does not end.
void play(const std::string& file, Way way, double seconds, AudioCalls& calls);

} // namespace listening
