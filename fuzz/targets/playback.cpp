// Any bytes as a MIDI song, played through the real mixer as the player plays it, each in a child
// process of its own. The synthesizer must never be kept from ending an audio call in time, nor
// take more processor time than the music lasts, and the song must let audio close.
#include "fuzz/harness.h"
#include "fuzz/midi_mutation.h"
#include "sound_device/listening.h"
#include "sound_device/song_files.h"

#include <unistd.h>

#include <csignal>

namespace fuzz {
namespace {

constexpr double seconds_played = 3; // of audio, a few times the length of each seed
// On the clock on the wall, for opening audio, playing and closing: a song that holds the mixer
// lock keeps the program from ending without using the processor.
constexpr unsigned max_wall_seconds = 30;

std::vector<Bytes> seeds() {
    std::vector<Bytes> seeds;
    for (const SongFile& song : ordinary_songs())
        if (song.name != "dense_controllers") // longer than the fuzzer's inputs
            seeds.push_back(song.bytes);
    return seeds;
}

void play() {
    std::signal(SIGALRM, [](int) { require(false, "the song lets audio close in time"); });
    alarm(max_wall_seconds);
    listening::AudioCalls calls;
    listening::play("song.mid", listening::Way::looped, seconds_played, calls);
    alarm(0);

    const double longest_call =
        static_cast<double>(calls.longest_gap_ns) / 1e9 - listening::driver_delay_ms / 1e3;
    require(longest_call <= listening::buffer_seconds,
            "no audio call takes longer than the sound that it makes");
    const double music =
        static_cast<double>(calls.ended - calls.ended_before_song) * listening::buffer_seconds;
    const double processor =
        listening::processor_seconds() - static_cast<double>(calls.processor_ns_before_song) / 1e9;
    require(processor <= music, "playing a song takes less processor time than the song lasts");
}

void run(const Bytes& input) {
    filewriteall("song.mid", input);
    run_isolated(play);
}

} // namespace

const Target target{.seeds = seeds, .mutate = mutate_midi, .run = run};

} // namespace fuzz
