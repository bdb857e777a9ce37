// The map screen's keys for game authors, which a game can switch off.
#pragma once

void check_debug_keys();

// Puts back the switches that debug keys have thrown, here or in battle.
void reset_debug_switches();
