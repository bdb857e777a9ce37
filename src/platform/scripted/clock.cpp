// Virtual time, and the sampler that runs as it passes.
#include "platform/clock.h"

#include "platform/sampler.h"
#include "platform/scripted/machine.h"
#include "platform/scripted/speaker.h"

namespace platform {

using scripted::machine;

namespace {
// Null while no sampler runs; sleep_ms and sample_now both test it before they call.
void (*sampling_routine)() = nullptr;
int sampling_period_ms = 0;
int ms_since_sample = 0;
} // namespace

double timer_seconds() {
    return static_cast<double>(machine.elapsed_ms) / 1000;
}

// The hook runs first, so input it sets is there for the samples of this same sleep. The clock
// then moves the whole way at once, so each of those samples reads the same time.
void sleep_ms(int milliseconds) {
    if (machine.on_sleep)
        machine.on_sleep(milliseconds);
    machine.elapsed_ms += milliseconds;
    scripted::advance_sounds(milliseconds);
    if (!sampling_routine)
        return;
    ms_since_sample += milliseconds;
    // What is left over carries into the next sleep: with a period of 10, 7 ms carried and a sleep
    // of 25 make 32, which gives three samples and leaves 2. The period must be above 0 for the
    // loop to end.
    for (; ms_since_sample >= sampling_period_ms; ms_since_sample -= sampling_period_ms)
        scripted::sample_now();
}

std::uint32_t timer_seed() {
    return machine.seed;
}

LocalTime local_time() {
    return machine.local_time;
}

void start_sampler(void (*sample)(), int period_ms) {
    sampling_routine = sample;
    sampling_period_ms = period_ms;
    ms_since_sample = 0;
}

void stop_sampler() {
    sampling_routine = nullptr;
}

void scripted::sample_now() {
    const std::scoped_lock lock(input_lock);
    if (sampling_routine)
        sampling_routine();
}

} // namespace platform
