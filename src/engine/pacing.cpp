#include "engine/pacing.h"

#include "engine/debug_log.h"
#include "engine/display.h"
#include "platform/clock.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int wait_slice_ms = 5;

std::int64_t wait_deadline = 0; // in microseconds
bool wait_pending = false;

std::int64_t timer_microseconds() {
    return std::llround(platform::timer_seconds() * 1e6);
}

} // namespace

void setwait(int milliseconds) {
    wait_deadline = timer_microseconds() + std::int64_t{milliseconds} * 1000;
    wait_pending = true;
}

void dowait() {
    while (timer_microseconds() < wait_deadline)
        sleepresponsive(wait_slice_ms);
    if (!wait_pending)
        debuglogwrite("dowait called without setwait");
    wait_pending = false;
}

void sleepresponsive(int milliseconds) {
    displayeventpump();
    platform::sleep_ms(milliseconds);
}
