/*
 * Keeps a deadline that setwait sets and dowait sleeps towards in short slices, pumping window
 * events before each one.
 */
#include "engine/pacing.h"

#include "engine/debug_log.h"
#include "engine/display.h"
#include "engine/numbers.h"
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

int milliseconds_left() {
    // The 999 rounds up, so that a wait never ends early: 1 microsecond left gives 1 ms, and 1001
    // give 2.
    return round_down((wait_deadline - timer_microseconds() + 999) / 1000.0L);
}

} // namespace

void setwait(int milliseconds) {
    wait_deadline = timer_microseconds() + std::int64_t{milliseconds} * 1000;
    wait_pending = true;
}

void dowait() {
    // The time left is measured anew after each slice, so oversleeping in one shortens the next.
    for (int left = milliseconds_left(); left > 0; left = milliseconds_left())
        sleepresponsive(minvalue(left, wait_slice_ms));
    if (!wait_pending)
        debuglogwrite("dowait called without setwait");
    wait_pending = false;
}

void sleepresponsive(int milliseconds) {
    displayeventpump();
    platform::sleep_ms(milliseconds);
}
