/*
 * Fills spell lists and carries out attacks on the party outside battle. Learning rests on
 * places_for_spell, which both can_learn_spell and trylearn use, so the question and the deed
 * agree. For an attack, use_attack_on_heroes picks the slots that can_target_hero accepts and
 * passes each to apply_attack_outside_battle, which rolls damage from the user's stats and writes
 * the result straight into hero_stats.
 */
#include "rules/spells.h"

#include "engine/debug_log.h"
#include "engine/random.h"
#include "engine/text.h"
#include "gamedata/general.h"
#include "gamedata/party_state.h"
#include "rules/damage.h"
#include "rules/party.h"
#include "rules/sounds.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// The empty places of the hero's spell lists that its definition keeps for this spell.
std::vector<int*> places_for_spell(int slot, int attack_plus_one, int learn_level) {
    // The slot must hold a hero, since an empty one would ask for definition -1.
    const HeroDef hero = hero_def(party_heroes[slot] - 1);
    std::vector<int*> places;
    for (int list = 0; list < spell_list_count; ++list) {
        for (int entry = 0; entry < spell_list_length; ++entry) {
            const SpellEntry& spell = hero.spells[list][entry];
            int& known = hero_spells[slot][list][entry];
            // Both the attack and the learn level must match. The pointers lead into hero_spells
            // itself, so the caller can write the spell through them.
            if (known == 0 && spell.attack == attack_plus_one && spell.learn_level == learn_level)
                places.push_back(&known);
        }
    }
    return places;
}

int stat_or_zero(const HeroStats& stats, int stat) {
    return is_index(stat, stat_count) ? stats.current[stat] : 0;
}

int base_value(const AttackDef& attack, const HeroStats& user) {
    const int base = attack[attack_word::base_stat];
    switch (base) {
    case base_stat::magic:
        return user.current[stat_id::magic];
    case base_stat::hp:
        return user.current[stat_id::hp];
    case base_stat::lost_hp:
        return user.maximum[stat_id::hp] - user.current[stat_id::hp];
    case base_stat::random:
        return random_below(999);
    case base_stat::hundred:
        return 100;
    default:
        // Numbers from first_stat on name a stat directly, so first_stat + 2 reads stat 2. Others
        // fall back to attack.
        return base >= base_stat::first_stat ? stat_or_zero(user, base - base_stat::first_stat)
                                             : user.current[stat_id::attack];
    }
}

// Outside battle it is the user's defence that counts, not the target's. Games rely on it.
int defence_value(const AttackDef& attack, const HeroStats& user) {
    // The word holds a stat number + 1, so 3 means stat 2, and 0 leaves the choice to the kind of
    // stat attacked.
    if (attack[attack_word::defence_stat] > 0)
        return stat_or_zero(user, attack[attack_word::defence_stat] - 1);
    const bool against_magic = attack[attack_word::target_stat] == stat_id::magic;
    return user.current[against_magic ? stat_id::magic_defence : stat_id::defence];
}

// The order of steps affects the result: the spread comes before the division and the minimum
// after it. For divided damage, an all_heroes of 3 turns 100 into 25, while 0 divides by 1 and
// leaves it whole.
int roll_damage(const AttackDef& attack, const HeroStats& user, int all_heroes) {
    int damage = weigh_attack(attack, base_value(attack, user), defence_value(attack, user));
    damage = add_extra_damage(attack, damage);
    if (!attack_has(attack, attack_bit::no_random_spread))
        damage = random_within_percent(damage, 20);
    // One share more than there are heroes: games are balanced on it.
    if (attack_has(attack, attack_bit::divided_among_targets))
        damage = round_even(damage / (all_heroes + 1.0L));
    if (!attack_has(attack, attack_bit::may_do_nothing))
        damage = maxvalue(damage, 1);
    // Damage is subtracted from the stat later, so a cure is negative damage.
    return attack_has(attack, attack_bit::cures) && damage > 0 ? -damage : damage;
}

void keep_within_bounds(HeroStats& stats, int stat, const AttackDef& attack) {
    int& current = stats.current[stat];
    current = maxvalue(current, 0);
    // Without the attack bit the stat stops at its maximum. With it, HP and MP may stand above an
    // unchanged maximum, while for the stats after MP the maximum rises along with the current
    // value.
    if (!attack_has(attack, attack_bit::may_exceed_maximum))
        current = minvalue(current, stats.maximum[stat]);
    else if (stat > stat_id::mp)
        stats.maximum[stat] = maxvalue(current, stats.maximum[stat]);
}

} // namespace

int count_spells_in_list(int slot, int list) {
    const SpellList& spells = hero_spells[slot][list];
    return static_cast<int>(
        std::count_if(spells.begin(), spells.end(), [](int spell) { return spell > 0; }));
}

// The cost is divided by 100 / focus, in that order: games are balanced on how that rounds.
int mp_cost_after_focus(int cost, int focus) {
    // For cost 10 and focus 25, 10 / 4 is 2.5, of which 2 is taken off, leaving 8. A focus of 0
    // must skip the division and pays the full cost.
    return focus > 0 ? cost - round_down(cost / (100.0L / focus)) : cost;
}

bool can_learn_spell(int slot, int attack_plus_one, int learn_level) {
    return !places_for_spell(slot, attack_plus_one, learn_level).empty();
}

bool trylearn(int slot, int attack_plus_one, int learn_level) {
    if (!slot_occupied(slot)) {
        debuglogwrite(concat("trylearn fail on empty party slot ", slot));
        return false;
    }
    const std::vector<int*> places = places_for_spell(slot, attack_plus_one, learn_level);
    // Filled places no longer count as empty, so the same call made again returns false.
    for (int* const place : places)
        *place = attack_plus_one;
    return !places.empty();
}

bool can_target_hero(int slot, int attack) {
    if (!is_index(slot, party_size) || !slot_occupied(slot) ||
        !in_range(attack, no_attack, gen[gen_word::last_attack]))
        return false;
    const int hp = hero_stats[slot].current[stat_id::hp];
    // no_attack has no definition to look up and is treated as aimed at allies, which admits the
    // living.
    const int aims_at =
        attack == no_attack ? target_class::allies : attack_def(attack)[attack_word::target_class];
    // Only exactly 0 HP counts as fallen here. Negative HP passes the last test whatever the
    // attack aims at.
    if (hp == 0)
        return aims_at == target_class::allies_fallen_too || aims_at == target_class::fallen_allies;
    return hp < 0 || aims_at != target_class::fallen_allies;
}

int count_target_heroes(int attack) {
    int count = 0;
    for (int slot = 0; slot < active_party_size; ++slot)
        count += can_target_hero(slot, attack) ? 1 : 0;
    return count;
}

bool next_target_hero(int step, int& slot, int attack, bool start_at_current) {
    // Cancels the first step below, so that the current slot is tried first. This works out only
    // for a step of 1.
    if (start_at_current)
        --slot;
    // This many steps visit each active slot once. Unless the search started at the current slot,
    // that one is tried last, so a sole valid target is found again.
    for (int tried = 0; tried < active_party_size; ++tried) {
        slot = wrap_into(slot + step, active_party_size);
        if (can_target_hero(slot, attack))
            return true;
    }
    slot = no_slot;
    return false;
}

bool use_attack_on_heroes(int attack, int& target, int caster, int all_heroes) {
    const int first = all_heroes != 0 ? 0 : target;
    const int last = all_heroes != 0 ? active_party_size - 1 : target;
    bool applied = false;
    for (int slot = first; slot <= last; ++slot) {
        if (!can_target_hero(slot, attack))
            continue;
        apply_attack_outside_battle(caster, slot, attack, all_heroes);
        applied = true;
    }
    // The attack may have changed who is valid, for example by raising a fallen hero. The search
    // keeps the target if it still qualifies, and leaves no_slot when nobody does.
    if (applied)
        next_target_hero(+1, target, attack, true);
    return applied;
}

void apply_attack_outside_battle(int caster, int target, int attack_id, int all_heroes) {
    const AttackDef attack = attack_def(attack_id);
    // An item has no user, so the average of the active heroes stands in for one. The damage is
    // rolled from this before the refill below can change a caster who is also the target.
    const HeroStats user = caster == no_slot ? average_hero_stats() : hero_stats[caster];
    int damage = roll_damage(attack, user, all_heroes);
    play_menu_sound(attack[attack_word::sound]);

    // Statuses exist only in battle; here their places hold the hero's level and pictures.
    int stat = attack[attack_word::target_stat];
    if (!is_index(stat, stat_count))
        return;
    HeroStats& stats = hero_stats[target];
    // The refill precedes the switch to MP, so an attack with both bits refills HP and then hits
    // MP.
    if (attack_has(attack, attack_bit::refills_stat_first))
        stats.current[stat] = stats.maximum[stat];
    if (attack_has(attack, attack_bit::hits_mp_for_hp) && stat == stat_id::hp)
        stat = stat_id::mp;

    damage = apply_percentage_formula(attack, damage, stats.current[stat], stats.maximum[stat]);
    stats.current[stat] -= clampvalue(damage, INT16_MIN, INT16_MAX);
    keep_within_bounds(stats, stat, attack);
    // The caster's same stat is bounded by the same rules, even when another hero was the target.
    if (caster != no_slot)
        keep_within_bounds(hero_stats[caster], stat, attack);
}
