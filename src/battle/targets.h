// Whom an attack may be aimed at, and whom it takes when the player does not choose.
#pragma once

#include "battle/battle_state.h"

#include <cstdint>
#include <vector>

// In ascending order.
std::vector<int> slots_in(const SlotSet& slots);

// False for an enemy that its definition shields from the attacker's side.
bool may_target_slot(const BattleState& battle, int attacker, int slot);

SlotSet candidate_targets(const BattleState& battle, int attacker, const AttackDef& attack);

// Whether the attack's class admits the fallen as well as the living.
bool admits_fallen(const AttackDef& attack);
// The same, and the attacker is a hero.
bool hero_target_class_living(int attacker, const AttackDef& attack);

// no_slot only when there is no candidate.
int pick_target_by_preference(const BattleState& battle, const SlotSet& candidates, int attacker,
                              const AttackDef& attack);

std::vector<int> auto_choose_targets(const BattleState& battle, const SlotSet& candidates,
                                     int attacker, const AttackDef& attack);

// Replaces the attacker's targets with an automatic choice among all candidates.
void aim_automatically(BattleState& battle, int attacker, const AttackDef& attack);

// Between the middles of the two sprites' bottom edges.
std::int64_t slot_distance_squared(const BattleState& battle, int a, int b);
