// Using an NPC: by the use key, by contact, or at a script's request.
#pragma once

constexpr int no_npc = -1;

// The instance whose text box is shown. It takes no new steps meanwhile.
inline int talking_npc = no_npc;

enum class ActivationMode { use_key, contact, script };

// Gives its item, turns it, sets its one-time tag, starts its script, boards it if it is a vehicle
// and shows its text box, in that order.
void activate_npc(int instance, ActivationMode activation_mode);
void use_npc_in_front();

// Lets talking_npc go, turning it back if its kind asks for that.
void end_conversation();

// Scripts name an instance i as -1 - i, or a definition by its number.
constexpr int npc_reference(int instance) {
    return -1 - instance;
}

// For a definition, its `copy`-th shown instance. no_npc when there is none. An instance named
// directly may be hidden or unused.
int resolve_npc_ref(int reference, int copy = 0);
