// Going through doors.
#pragma once

#include "gamedata/doors.h"

inline Doors map_doors{};

constexpr int no_door = -1;

// Uses the first door that lies under the leader or is the one requested, if one of its links is
// open. A requested door works from any vehicle.
void check_doors(int door_request = no_door);

// A door that a text box or a script names. When it leads nowhere, it counts as a step.
void take_door(int door);
