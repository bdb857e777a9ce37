// The play-time clock, kept in gen.
#pragma once

#include <string>

// Every screen calls it once a frame. It counts at most one second a call.
void tick_playtime();

std::string playtime_text(int days, int hours, int minutes);
