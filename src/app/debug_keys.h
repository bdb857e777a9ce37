// The map screen's keys for game authors, which a game can switch off.
#pragma once

void check_debug_keys();
