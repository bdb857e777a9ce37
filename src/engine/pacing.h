// Frame pacing: a frame starts with setwait and ends with dowait, which sleeps out the rest.
#pragma once

constexpr int default_frame_ms = 55;
inline int frame_ms = default_frame_ms;

void setwait(int milliseconds);
void dowait();

// Sleeps while keeping the window responsive.
void sleepresponsive(int milliseconds);
