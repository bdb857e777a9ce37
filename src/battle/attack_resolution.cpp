// Authors balance their games on this arithmetic: every rounding and every random draw counts.
#include "battle/attack_resolution.h"

#include "battle/harm.h"
#include "engine/random.h"
#include "gamedata/general.h"
#include "rules/damage.h"

#include <algorithm>
#include <optional>

namespace {

constexpr int aim_spread_percent = 75;
constexpr int damage_spread_percent = 20;
constexpr double weak_factor = 2;
constexpr double strong_factor = 0.12;
constexpr double type_bonus_factor = 1.8;
constexpr int random_base_range = 999;

// One attack on its way to one target, which may be the attacker itself.
struct Blow {
    BattleState& battle;
    const AttackDef& attack;
    int attacker, target;
    // Both refer into battle.stats, so a write changes the battle at once. When the attacker hits
    // itself they name the same object.
    CombatantStats& own;
    CombatantStats& theirs;
};

int scaled(int value, double factor) {
    return round_even(static_cast<long double>(value) * factor);
}

// Subtracts in 64 bits so that the int cannot overflow, then limits to a signed 16-bit value:
// 30000 - (-10000) gives 32767.
int clamp_difference16(int a, int b) {
    return static_cast<int>(std::clamp<long long>(1LL * a - b, INT16_MIN, INT16_MAX));
}

int named_target_stat(const AttackDef& attack) {
    return clampvalue(attack[attack_word::target_stat], 0, battle_stat_count - 1);
}

bool target_has(const Blow& blow, int bit) {
    return combatant_has(blow.battle, blow.target, bit);
}

bool target_is_of_type(const Blow& blow, int type) {
    return is_enemy_slot(blow.target) && target_has(blow, enemy_bit::type + type);
}

// Runs before the miss is rolled, so a target is remembered even when the attack misses. Clearing
// comes after storing: an attack with both bits leaves no stored targets.
void remember_target(const Blow& blow) {
    Combatant& attacker = blow.battle.combatants[blow.attacker];
    attacker.hit_flag = false;
    attacker.targeted_bits[blow.target] = true;
    if (attack_has(blow.attack, attack_bit::stores_target))
        attacker.stored_targets[blow.target] = true;
    if (attack_has(blow.attack, attack_bit::clears_stored_targets))
        attacker.stored_targets.reset();
}

double dodge_factor(int formula) {
    switch (formula) {
    case aim_formula::half_dodge:
        return 0.5;
    case aim_formula::full_dodge:
        return 1;
    case aim_formula::never_misses:
        return 0;
    case aim_formula::magic:
        return 1.25;
    default:
        return 0.25;
    }
}

bool misses(const Blow& blow) {
    const int formula = blow.attack[attack_word::aim_formula];
    const bool magic = formula == aim_formula::magic;
    const int aim = blow.own.current[magic ? stat_id::magic : stat_id::aim];
    const int dodge = blow.theirs.current[magic ? stat_id::magic_defence : stat_id::dodge];
    // Aim is drawn before dodge, in statements of their own: inside one expression C++ would leave
    // the order of the two draws open. Both calls are made even for never_misses, where the dodge
    // is scaled to 0.
    const int aim_roll = random_within_percent(aim, aim_spread_percent);
    const int dodge_roll =
        random_within_percent(scaled(dodge, dodge_factor(formula)), aim_spread_percent);
    // A tie is a hit: 50 against 50 lands.
    return aim_roll < dodge_roll;
}

bool fails_on_status(const Blow& blow) {
    // The attack's bits run in the same order as the status stats from poison on, so one index
    // serves both.
    for (int i = 0; i < status_count; ++i) {
        if (attack_has_more(blow.attack, attack_more_bit::fails_on_status + i) &&
            has_status(blow.theirs, stat_id::poison + i))
            return true;
    }
    return false;
}

bool fails_on_kind(const Blow& blow) {
    for (int i = 0; i < element_count; ++i) {
        if (attack_has(blow.attack, attack_bit::fails_against_strong + i) &&
            target_has(blow, element_bit::strong_to + i))
            return true;
        if (attack_has(blow.attack, attack_bit::fails_against_type + i) &&
            target_is_of_type(blow, i))
            return true;
    }
    return false;
}

int base_value(const Blow& blow) {
    const auto& own = blow.own.current;
    const int source = blow.attack[attack_word::base_stat];
    switch (source) {
    case base_stat::magic:
        return own[stat_id::magic];
    case base_stat::hp:
        return own[stat_id::hp];
    case base_stat::lost_hp:
        return blow.own.maximum[stat_id::hp] - own[stat_id::hp];
    case base_stat::random:
        return random_below(random_base_range);
    case base_stat::hundred:
        return 100;
    case base_stat::last_damage_dealt:
        return blow.battle.combatants[blow.attacker].last_damage_dealt;
    case base_stat::last_damage_taken:
        return blow.battle.combatants[blow.attacker].last_damage_taken;
    case base_stat::last_damage_to_target:
        return blow.battle.combatants[blow.target].last_damage_taken;
    default:
        // Words from first_stat on name one of the attacker's stats; one that names none falls
        // back to attack.
        const int stat = source - base_stat::first_stat;
        return own[is_index(stat, stat_count) ? stat : stat_id::attack];
    }
}

int defence_value(const Blow& blow) {
    // The word is the stat plus one, so 0 becomes -1 and falls through to the usual defence, which
    // is magical if the base value is magic.
    const int named = blow.attack[attack_word::defence_stat] - 1;
    if (is_index(named, battle_stat_count))
        return blow.theirs.current[named];
    const bool magic = blow.attack[attack_word::base_stat] == base_stat::magic;
    return blow.theirs.current[magic ? stat_id::magic_defence : stat_id::defence];
}

void refill_stat_if_asked(const Blow& blow) {
    const int stat = named_target_stat(blow.attack);
    if (attack_has(blow.attack, attack_bit::refills_stat_first))
        blow.theirs.current[stat] = blow.theirs.maximum[stat];
}

bool meets_element(const Blow& blow, int element, int first_bit) {
    return attack_has(blow.attack, attack_bit::element + element) &&
           target_has(blow, first_bit + element);
}

// Factors compound, one bit at a time, and each step rounds, so their order counts. With 5 damage
// and an element the target is both weak and strong to, 5 doubles to 10 and then 1.2 rounds to 1;
// the other way round, 0.6 would round to 1 and double to 2.
int apply_elements_and_types(const Blow& blow, int damage) {
    for (int i = 0; i < element_count; ++i) {
        if (meets_element(blow, i, element_bit::weak_to))
            damage = scaled(damage, weak_factor);
        if (meets_element(blow, i, element_bit::strong_to))
            damage = scaled(damage, strong_factor);
        if (attack_has(blow.attack, attack_bit::bonus_against_type + i) &&
            target_is_of_type(blow, i))
            damage = scaled(damage, type_bonus_factor);
    }
    return damage;
}

// The result is never negative.
int spread_and_share(const AttackDef& attack, int damage, int target_count) {
    if (!attack_has(attack, attack_bit::no_random_spread))
        damage = random_within_percent(damage, damage_spread_percent);
    if (attack_has(attack, attack_bit::divided_among_targets))
        damage = round_even(static_cast<long double>(damage) / target_count);
    // The floor comes after the sharing: 1 damage among 4 targets is 0.25, rounds to 0 and is
    // raised to 1 again unless may_do_nothing is set.
    return maxvalue(damage, attack_has(attack, attack_bit::may_do_nothing) ? 0 : 1);
}

// One absorbed element is enough, even for a target that cures harm.
bool heals(const Blow& blow) {
    for (int element = 0; element < element_count; ++element) {
        if (meets_element(blow, element, element_bit::absorbs))
            return true;
    }
    return attack_has(blow.attack, attack_bit::cures) &&
           !target_has(blow, enemy_bit::harmed_by_cure);
}

void show_drain(const Blow& blow, int damage) {
    HarmText& harm = blow.battle.combatants[blow.attacker].harm;
    const bool hidden = attack_has(blow.attack, attack_bit::hides_number);
    show_harm_text(blow.battle, blow.attacker,
                   hidden ? harm.text : harm_number(damage, damage > 0));
    harm.colour = HarmText::drain_colour;
}

// A value that was above its maximum before may stay there, but does not grow.
void keep_in_bounds(const Blow& blow, CombatantStats& stats, int stat, int before) {
    int& value = stats.current[stat];
    value = maxvalue(value, 0);
    // With a maximum of 100, a value that was 120 may stay up to 120, while one that was 80 stops
    // at 100.
    if (!attack_has(blow.attack, attack_bit::may_exceed_maximum))
        value = minvalue(value, maxvalue(stats.maximum[stat], before));
}

void remember_harm(const Blow& blow, int amount) {
    Combatant& target = blow.battle.combatants[blow.target];
    target.harmed_by_bits[blow.attacker] = true;
    target.last_attacker = blow.attacker;
    target.last_damage_taken = amount;
    blow.battle.combatants[blow.attacker].last_damage_dealt = amount;
}

// Negative damage heals.
void change_stat(const Blow& blow, int damage) {
    const AttackDef& attack = blow.attack;
    int stat = named_target_stat(attack);
    if (stat == stat_id::hp && attack_has(attack, attack_bit::hits_mp_for_hp))
        stat = stat_id::mp;
    int& value = blow.theirs.current[stat];
    const int before = value;
    // Taken before any change, since the attacker may be its own target.
    const int own_before = blow.own.current[stat];
    damage = apply_percentage_formula(attack, damage, value, blow.theirs.maximum[stat]);

    if (!attack_has(attack, attack_bit::only_shows_damage)) {
        // The cap limits healing as well as harm; 0 or less means none.
        if (const int cap = gen[gen_word::damage_cap]; cap > 0)
            damage = clampvalue(damage, -cap, cap);
        value = clamp_difference16(value, damage);
        if (attack_has(attack, attack_bit::drains)) {
            show_drain(blow, damage);
            // The attacker gains the whole damage, not what the target had left: a blow of 50 on
            // 30 HP gives 50, up to the attacker's own bounds. Healing drains the other way, since
            // the damage is then negative.
            blow.own.current[stat] += damage;
        }
    }
    keep_in_bounds(blow, blow.theirs, stat, before);
    keep_in_bounds(blow, blow.own, stat, own_before);

    if (!attack_has(attack, attack_bit::hides_number))
        blow.battle.combatants[blow.target].harm.text = harm_number(damage, damage < 0);
    // Measured after the bounds: 50 damage on 30 HP is remembered as 30, though the number shown
    // is 50. Healing leaves the earlier memory as it was.
    if (value < before)
        remember_harm(blow, before - value);
}

// Gives the word for a miss or a failure, if it is one.
std::optional<GlobalText> deal_damage(const Blow& blow, int target_count) {
    // The miss is rolled first, so an attack that fails on a status has already made its aim and
    // dodge rolls.
    if (misses(blow))
        return text_id::miss;
    if (fails_on_status(blow))
        return text_id::fail;

    int damage = weigh_attack(blow.attack, base_value(blow), defence_value(blow));
    // The defence has been read by now, so a refill of that stat does not weaken this blow. It
    // precedes the check on kind and so remains even if the attack then fails.
    refill_stat_if_asked(blow);
    if (fails_on_kind(blow))
        return text_id::fail;

    damage = apply_elements_and_types(blow, damage);
    damage = add_extra_damage(blow.attack, damage);
    damage = spread_and_share(blow.attack, damage, target_count);
    // The sign turns only here, so spread, sharing and the floor work on plain amounts, and a cure
    // is subject to the same minimum of 1.
    change_stat(blow, heals(blow) ? -damage : damage);
    return std::nullopt;
}

void cure_statuses(const Blow& blow) {
    for (int i = 0; i < status_count; ++i) {
        if (attack_has_more(blow.attack, attack_more_bit::cures_status + i))
            blow.theirs.current[stat_id::poison + i] = blow.theirs.maximum[stat_id::poison + i];
    }
}

} // namespace

bool resolve_attack(BattleState& battle, int attacker, int target, const AttackDef& attack,
                    int target_count) {
    const Blow blow{battle, attack, attacker, target, battle.stats[attacker], battle.stats[target]};
    std::string& caption = battle.combatants[target].harm.text;
    remember_target(blow);

    // Without a damage formula nothing is rolled: the attack cannot miss or fail, and goes
    // straight on to its cures.
    if (attack[attack_word::damage_formula] != damage_formula::none) {
        show_harm_text(battle, target, "");
        if (const std::optional<GlobalText> setback = deal_damage(blow, target_count)) {
            caption = globaltext(*setback);
            return false;
        }
    }

    // The caption is the target's own harm text, so the name follows the number, as in "25 Fire".
    if (attack_has(attack, attack_bit::shows_name))
        caption += (caption.empty() ? "" : " ") + attack_name(attack);
    cure_statuses(blow);
    battle.combatants[attacker].hit_flag = true;
    return true;
}
