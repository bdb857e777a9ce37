// The arithmetic that attacks share in battle and outside it.
#pragma once

#include "gamedata/attacks.h"

// The attacker's base value weighed against the defence, by the attack's damage formula.
int weigh_attack(const AttackDef& attack, int base, int defence);

int add_extra_damage(const AttackDef& attack, int damage);

// What the two percentage formulas take from a stat; any other formula gives `damage` back.
int apply_percentage_formula(const AttackDef& attack, int damage, int current, int maximum);
