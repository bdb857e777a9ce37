/*
 * Runs one background thread that calls a function again and again, holding input_lock during the
 * call and sleeping between calls.
 */
#include "platform/sampler.h"

#include "platform/clock.h"

#include <atomic>
#include <thread>

namespace platform {

namespace {
std::thread sampler;
std::atomic<bool> stopping = false;
} // namespace

void start_sampler(void (*sample)(), int period_ms) {
    // Assigning to a std::thread that is still joinable would terminate the program.
    stop_sampler();
    stopping = false;
    sampler = std::thread([sample, period_ms] {
        for (; !stopping; sleep_ms(period_ms)) {
            const std::scoped_lock lock(input_lock);
            sample();
        }
    });
}

void stop_sampler() {
    stopping = true;
    if (sampler.joinable())
        sampler.join();
}

} // namespace platform
