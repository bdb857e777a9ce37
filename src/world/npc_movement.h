// NPCs choosing their steps and taking them.
#pragma once

#include "gamedata/npcs.h"

void update_npcs();

// Starts a step in that direction if the NPC stands still and can be pushed that way.
void push_npc(NpcInstance& npc, int facing);

// Shown, and of a kind that the party cannot walk over.
bool npc_blocks_party(const NpcInstance& npc);
// Of the kind that a touch activates, and near enough.
bool npc_touches_leader(const NpcInstance& npc);

bool is_ridden_npc(int instance);
