// Heroes joining, leaving and changing places.
#pragma once

#include "gamedata/party_state.h"

// Lets the player name a hero who has just joined. app/ sets it.
inline void (*ask_hero_name)(int slot) = [](int) {};

// A negative level leaves it to the hero's definition.
void add_hero(int hero_plus_one, int slot, int forced_level = -1);

// Takes the hero's first slot from the party, unless it is the last hero of all.
void dismiss_hero(int hero_plus_one);
// Exchange the hero's slot with the first empty active, or the last empty reserve slot, if any.
void bring_hero_in(int hero_plus_one);
void send_hero_to_reserve(int hero_plus_one);

void swap_party_slots(int a, int b);
void ensure_active_hero();

// Values for find_hero_slot, beside hero + 1.
constexpr int empty_slot = 0;
constexpr int any_hero = -1;

// Searches from `start` to `end` inclusive; no_slot when there is none.
int find_hero_slot(int value, int start = 0, int end = last_party_slot, int step = 1);
// Where a hired hero, or one added by a script, goes: the lowest empty slot of 0..37.
int slot_for_new_hero();

int count_heroes_in_slots(int first, int last);
int active_hero_count();

// The active slot of the hero who walks at this place in the caterpillar, else no_slot.
int caterpillar_slot(int rank);

bool hero_locked(int slot);
void set_hero_locked(int slot, bool locked);

// Means over the active heroes; 0 when there are none.
HeroStats average_hero_stats();
int average_party_level();

bool party_wiped_out();
void heal_party_at_inn();
