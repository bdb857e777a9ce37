// The background thread that samples the keyboard and the mouse.
#pragma once

#include <mutex>

namespace platform {

// Guards what the sampling routine shares with the main thread. Never held across a sleep.
inline std::mutex input_lock;

// Calls `sample` under input_lock again and again, in place of any routine started earlier.
void start_sampler(void (*sample)(), int period_ms);
// Returns once the routine can no longer be running.
void stop_sampler();

} // namespace platform
