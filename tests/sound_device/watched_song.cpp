/*
 * Plays a song in a forked child and judges from outside how the audio calls went. The child notes
 * its timings in memory shared with the parent, which reads them once the child has ended or been
 * killed, so they survive a stall. What was heard comes from a file instead, cut to begin with the
 * song. play_watched runs this course, measured turns the raw notes into a Listened, and
 * expect_smooth checks it against the limits.
 */
#include "sound_device/watched_song.h"

#include "platform/process.h"
#include "support/background.h"
#include "support/files.h"

#include <gtest/gtest.h>
#include <sys/mman.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iomanip>
#include <iostream>
#include <new>

namespace {

using Clock = std::chrono::steady_clock;

constexpr int samples_per_second = listening::speaker_count * listening::sample_rate;
constexpr int quiet = 200; // below this a sample is heard as silence

double seconds(std::int64_t ns) {
    return static_cast<double>(ns) / 1e9;
}

std::int64_t steady_ns() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now().time_since_epoch())
        .count();
}

// What it came to, once the child has ended or was ended.
Listened measured(const listening::AudioCalls& calls, bool killed, std::int64_t started_ns,
                  double processor_seconds) {
    Listened listened;
    listened.longest_call = seconds(calls.longest_gap_ns);
    // A call that never ended left no gap to record, so the time since the last sign of life
    // counts instead. With the last call ending 2 s after the start and the kill at 20 s, that is
    // 18 s. If no call ended after the start, the whole run counts.
    if (killed) {
        const std::int64_t last_sign = std::max<std::int64_t>(calls.last_end_ns, started_ns);
        listened.longest_call = std::max(listened.longest_call, seconds(steady_ns() - last_sign));
    }
    // Taken off last, so that it applies to a recorded gap and to a stall alike.
    listened.longest_call -= listening::driver_delay_ms / 1e3;

    std::vector<int> samples = read_words(listening::heard_file);
    // Each call that ended before the song wrote one buffer for all speakers. A negative count is
    // taken as none.
    const std::int64_t song_start = std::max<std::int64_t>(calls.ended_before_song, 0) *
                                    listening::buffer_samples * listening::speaker_count;
    // The count may reach past what the file holds, and then nothing is left as heard.
    samples.erase(samples.begin(),
                  samples.begin() + std::min<std::int64_t>(song_start, std::ssize(samples)));
    listened.heard = std::move(samples);

    // Opening audio and loading the sound font do not count.
    const double processor = processor_seconds - seconds(calls.processor_ns_before_song);
    const double audio_seconds = static_cast<double>(listened.heard.size()) / samples_per_second;
    listened.processor_per_second = processor / audio_seconds; // infinite without audio
    return listened;
}

} // namespace

// One loud sample on any speaker is enough. Times are clamped to the recording, so a stretch
// wholly after its end counts as silent. from must not be later than to.
bool Listened::heard_between(double from, double to) const {
    const auto at = [this](double seconds) {
        return heard.begin() +
               std::clamp<std::int64_t>(static_cast<std::int64_t>(seconds * samples_per_second), 0,
                                        std::ssize(heard));
    };
    return std::any_of(at(from), at(to), [](int sample) { return std::abs(sample) > quiet; });
}

std::ostream& operator<<(std::ostream& stream, const Listened& listened) {
    return stream << std::fixed << std::setprecision(3) << "the longest audio call took "
                  << listened.longest_call << " s, " << listened.processor_per_second
                  << " s of processor a second of audio, "
                  << (listened.ended ? "ended" : "did not end by itself") << ", "
                  << static_cast<double>(listened.heard.size()) / samples_per_second
                  << " s of audio after the song began";
}

// None of the checks stops the test, so all limits that were missed are reported, each with the
// full measurements.
void expect_smooth(const Listened& listened) {
    EXPECT_LE(listened.longest_call, listening::buffer_seconds) << listened;
    EXPECT_LE(listened.processor_per_second, little_processor_per_second) << listened;
    EXPECT_TRUE(listened.ended) << listened;
}

Listened play_watched(const std::string& file, listening::Way way, double seconds) {
    // Mapped as shared before the fork: in ordinary memory the child would write to its own copy
    // and the parent would see only the initial values.
    void* shared = mmap(nullptr, sizeof(listening::AudioCalls), PROT_READ | PROT_WRITE,
                        MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& calls = *new (shared) listening::AudioCalls;
    const std::int64_t started_ns = steady_ns();
    const ChildEnd end = run_watched(
        [&]() -> int {
            listening::play(file, way, seconds, calls);
            // Ends the child from within, which is why the lambda has no return.
            platform::exit_process(EXIT_SUCCESS);
        },
        time_limit_seconds);
    Listened listened = measured(calls, !end.ended, started_ns, end.processor_seconds);
    // Stricter than the flag given to measured: a child that ended by itself with another code was
    // not killed, but does not count as ended here either.
    listened.ended = end.ended && end.exit_code == EXIT_SUCCESS;
    // Only now, as measured still reads calls from this memory.
    munmap(shared, sizeof(listening::AudioCalls));
    return listened;
}
