// The battle's clock: ready meters, the delays of queued actions, and the four statuses.
#pragma once

#include "battle/battle_state.h"

// Once a tick while no action runs.
void tick_ready_meters(BattleState& battle);
