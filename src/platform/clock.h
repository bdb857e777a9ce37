// The high-resolution timer, sleeping and the calendar.
#pragma once

#include <cstdint>

namespace platform {

// Seconds since an arbitrary moment; never runs backwards.
double timer_seconds();
void sleep_ms(int milliseconds);

// A value for seeding the random generator that differs from run to run.
std::uint32_t timer_seed();

struct LocalTime {
    int year, month, day; // month and day count from 1
    int hour, minute, second;
};
LocalTime local_time();

} // namespace platform
