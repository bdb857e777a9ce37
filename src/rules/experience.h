// Experience, levels, and how stats and spells follow them.
#pragma once

#include "gamedata/party_state.h"

#include <array>
#include <span>

constexpr int max_level = 99;

int stat_at_level(int level, int at_0, int at_99);

// Whether levelling has taught this spell to a hero of that level.
bool known_at_level(const SpellEntry& spell, int level);

// What passing this level takes, and what reaching it took.
int exp_for_next_level(int level);
int exp_to_reach_level(int level);

// Raises the level and records the levels gained; apply_level_up does the rest.
void give_hero_exp(int slot, int amount);

// Brings stats and spells in line with the levels gained. In battle, pass the combatants, so that
// the refilled HP and MP outlive it. With `forget`, spells above the level are lost.
void apply_level_up(int slot, std::span<CombatantStats> combatants = {}, bool forget = false);

void set_hero_level(int slot, int total_experience, bool forget);

// Refills the level-MP counters of a hero of this level.
void distribute_level_mp(int slot, int level);

// The active heroes with HP left, in battle and outside.
int count_living_heroes(std::span<const CombatantStats> combatants);
int count_living_heroes();

void save_battle_hp_mp(std::span<const CombatantStats> combatants);

// The spells learned at the last level-up: a row for each active slot, and one for the reserve.
inline std::array<int, 30> learned_spell_bits{};
bool spell_just_learned(int slot, int list, int entry);
