#include "platform/clock.h"

namespace platform {

namespace {
std::int64_t elapsed_ms = 0;
} // namespace

double timer_seconds() {
    return static_cast<double>(elapsed_ms) / 1000;
}

void sleep_ms(int milliseconds) {
    elapsed_ms += milliseconds;
}

std::uint32_t timer_seed() {
    return 1;
}

LocalTime local_time() {
    return {2011, 1, 2, 9, 8, 7};
}

} // namespace platform
