#include "rules/damage.h"

#include "engine/numbers.h"

namespace {

// Single precision on purpose: games are balanced on how these round.
struct Factors {
    float attack, defence;
};

Factors factors_of(int formula) {
    switch (formula) {
    case damage_formula::piercing:
        return {0.8F, 0.1F};
    case damage_formula::heavy:
        return {1.3F, 1.0F};
    case damage_formula::undefended:
        return {1.0F, 0.0F};
    default:
        return {1.0F, 0.5F};
    }
}

// The value, changed by the attack's extra-damage percentage.
long double adjusted(const AttackDef& attack, long double value) {
    return value + value * attack[attack_word::extra_damage_percent] / 100;
}

} // namespace

int weigh_attack(const AttackDef& attack, int base, int defence) {
    const Factors factors = factors_of(attack[attack_word::damage_formula]);
    return round_even(static_cast<long double>(base) * factors.attack -
                      static_cast<long double>(defence) * factors.defence);
}

// The hundredth is taken first, so a result that is exactly half way may land beside the half;
// games are balanced on how these round.
int add_extra_damage(const AttackDef& attack, int damage) {
    const long double hundredth = static_cast<long double>(damage) / 100.0;
    return round_even(damage + hundredth * attack[attack_word::extra_damage_percent]);
}

int apply_percentage_formula(const AttackDef& attack, int damage, int current, int maximum) {
    const int formula = attack[attack_word::damage_formula];
    if (formula != damage_formula::percent_of_maximum &&
        formula != damage_formula::percent_of_current)
        return damage;

    const long double share =
        adjusted(attack, formula == damage_formula::percent_of_maximum ? maximum : current);
    const bool taken_away = attack_has_more(attack, attack_more_bit::takes_percentage_away);
    return round_even(taken_away ? share : current - share);
}
