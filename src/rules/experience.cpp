/*
 * Turns experience into levels, and levels into stats, spells and spell-level MP. give_hero_exp
 * climbs the levels and leaves their number in levels_gained; apply_level_up then reads that
 * number to grow the maximums, refill stats and teach spells, so it has to run second.
 * set_hero_level runs both for a given experience total, upwards or downwards. The spells learned
 * by the latest level-up are kept as bits for spell_just_learned to read.
 */
#include "rules/experience.h"

#include "engine/words.h"
#include "gamedata/general.h"
#include "gamedata/items.h"
#include "rules/equipment.h"

#include <cstdint>

namespace {

constexpr int first_level_exp = 30;
constexpr int max_level_exp = 1'000'000;
// The growth by a fifth a level reaches about 860,000 at level 53, and one more step would pass
// the million.
constexpr int first_level_at_max_exp = 54;

// The experience spent on the levels below this one: 30 + 41 = 71 for level 2, and 0 for level 0
// or less. The sum is 64 bits wide because a stored level may be huge.
std::int64_t total_exp_before(int level) {
    std::int64_t total = 0;
    for (int passed = 0; passed < minvalue(level, first_level_at_max_exp); ++passed)
        total += exp_for_next_level(passed);
    if (level > first_level_at_max_exp)
        total += std::int64_t{level - first_level_at_max_exp} * max_level_exp;
    return total;
}

int learned_bit(int slot, int list, int entry) {
    // Slots from active_party_size on share one row of bits, so a level-up in one of them also
    // clears what another had just learned.
    const int row = minvalue(slot, active_party_size);
    return (row * spell_list_count + list) * spell_list_length + entry;
}

void forget_what_was_just_learned(int slot) {
    for (int list = 0; list < spell_list_count; ++list)
        for (int entry = 0; entry < spell_list_length; ++entry)
            setbit(learned_spell_bits, 0, learned_bit(slot, list, entry), false);
}

// Only the difference is added, so that bonuses already in the maximums are kept.
void grow_maximums(int slot, const HeroDef& hero, int level, int gained) {
    auto& maximum = hero_stats[slot].maximum;
    for (int stat = 0; stat < stat_count; ++stat) {
        const int at_0 = hero.stats_at_0[stat];
        const int at_99 = hero.stats_at_99[stat];
        // For a hero now at level 10 who gained 2, this adds the curve's rise from 8 to 10. After
        // a drop gained is negative, level - gained is the higher old level, and the maximum
        // shrinks.
        maximum[stat] +=
            stat_at_level(level, at_0, at_99) - stat_at_level(level - gained, at_0, at_99);
    }
    for (const int worn : hero_equipment[slot]) {
        if (worn <= 0 || !game_option(Option::equipment_counts_in_level_ups))
            continue;
        const ItemDef item = item_def(worn - 1);
        // With this option a worn item's bonus counts again for each level gained: +3 over two
        // levels adds 6, and a lost level takes 3 away.
        for (int stat = 0; stat < stat_count; ++stat)
            maximum[stat] += gained * item[item_word::stat_bonuses + stat];
    }
    for (int stat = 0; stat < stat_count; ++stat)
        maximum[stat] = capped_stat(stat, maximum[stat]);
}

void refill(int slot, int stat, std::span<CombatantStats> combatants) {
    const int full = hero_stats[slot].maximum[stat];
    hero_stats[slot].current[stat] = full;
    // set_hero_level passes an empty span, so only the stored stats change then.
    if (slot < std::ssize(combatants))
        combatants[slot].current[stat] = combatants[slot].maximum[stat] = full;
}

void update_spells(int slot, const HeroDef& hero, int level, bool forget) {
    for (int list = 0; list < spell_list_count; ++list) {
        for (int entry = 0; entry < spell_list_length; ++entry) {
            const SpellEntry& spell = hero.spells[list][entry];
            int& known = hero_spells[slot][list][entry];
            // Only an empty entry is filled, so a different spell put there by other means stays.
            if (known == 0 && known_at_level(spell, level)) {
                known = spell.attack;
                setbit(learned_spell_bits, 0, learned_bit(slot, list, entry), true);
            }
            // Forgetting likewise touches an entry only while it holds the hero's own spell for
            // that place.
            if (forget && known == spell.attack && spell.learn_level - 1 > level)
                known = 0;
        }
    }
}

template <typename Stats>
int count_living(const Stats& stats) {
    int living = 0;
    for (int slot = 0; slot < active_party_size; ++slot)
        if (slot_occupied(slot) && stats[slot].current[stat_id::hp] > 0)
            ++living;
    return living;
}

} // namespace

int stat_at_level(int level, int at_0, int at_99) {
    if (level < 0)
        return 0;
    // With 10 at level 0 and 100 at level 99, level 50 gives a curve of 90, then 90 * 90 / 275.222
    // + 10.1 = 39.53, rounded to 40.
    const long double curve = (level / 50.0L + 0.8L) * level; // 275.22 at level 99
    return round_even(curve * ((at_99 - at_0) / 275.222L) + at_0 + 0.1L);
}

bool known_at_level(const SpellEntry& spell, int level) {
    // learn_level is one more than the level itself: 1 means known from level 0, and 0 means not
    // learned by level.
    return spell.attack > 0 && spell.learn_level > 0 && spell.learn_level - 1 <= level;
}

int exp_for_next_level(int level) {
    if (level >= first_level_at_max_exp)
        return max_level_exp;
    // Rounding happens at each step, giving 30, 41, 54, 70 for levels 0 to 3; a closed formula
    // would drift from these numbers.
    int needed = first_level_exp;
    for (int passed = 0; passed < level; ++passed)
        needed = round_even(needed * 1.2L + 5);
    return needed;
}

int exp_to_reach_level(int level) {
    return static_cast<int>(total_exp_before(level));
}

void give_hero_exp(int slot, int amount) {
    if (!slot_occupied(slot))
        return;
    int& level = hero_stats[slot].current[in_current::level];
    int& gained = hero_stats[slot].maximum[in_maximum::levels_gained];
    // Cleared before the check for the top level, so that a hero who can't rise isn't given the
    // previous gain again by apply_level_up.
    gained = 0;
    if (level >= max_level)
        return;

    level = maxvalue(level, -max_level); // a script may have stored anything; the climb must end
    HeroExperience& experience = hero_exp[slot];
    experience.gathered += amount;
    // One award can pass several levels: 80 points at level 0 pay 30 and then 41, which leaves 9
    // towards the 54 that level 2 needs.
    while (experience.gathered >= experience.needed && level < max_level) {
        experience.gathered -= experience.needed;
        ++level;
        ++gained;
        experience.needed = exp_for_next_level(level);
    }
}

void apply_level_up(int slot, std::span<CombatantStats> combatants, bool forget) {
    // Done before the early return, so that a call without any gain still clears the old marks.
    forget_what_was_just_learned(slot);
    HeroStats& stats = hero_stats[slot];
    // levels_gained isn't cleared here, so a second call without give_hero_exp in between would
    // add the same growth again.
    const int gained = stats.maximum[in_maximum::levels_gained];
    if (gained == 0 || !slot_occupied(slot))
        return;

    const HeroDef hero = hero_def(party_heroes[slot] - 1);
    const int level = stats.current[in_current::level];
    grow_maximums(slot, hero, level, gained);
    if (!game_option(Option::no_hp_refill_on_level_up))
        refill(slot, stat_id::hp, combatants);
    if (!game_option(Option::no_mp_refill_on_level_up)) {
        refill(slot, stat_id::mp, combatants);
        distribute_level_mp(slot, level);
    }
    for (int stat = stat_id::attack; stat < stat_count; ++stat)
        stats.current[stat] = stats.maximum[stat];
    update_spells(slot, hero, level, forget);
}

void set_hero_level(int slot, int total_experience, bool forget) {
    int& level = hero_stats[slot].current[in_current::level];
    const int old_level = level;
    const bool drops = total_exp_before(old_level) > total_experience;
    // A drop is a fresh climb from level 0. From level 3 to a total of 80, the climb pays 30 and
    // 41 and ends at level 2 with 9 gathered.
    if (drops) {
        level = 0;
        hero_exp[slot].needed = exp_for_next_level(0);
    }
    hero_exp[slot].gathered = 0;
    give_hero_exp(slot, total_experience - exp_to_reach_level(level));

    if (drops)
        hero_stats[slot].maximum[in_maximum::levels_gained] = level - old_level;
    apply_level_up(slot, {}, forget);
    // The drop may have filled empty entries, which shouldn't be told as newly learned.
    if (drops)
        forget_what_was_just_learned(slot);
}

// Each hero level hands out one point, to spell levels 0; 0, 1; 0, 1, 2; and so on up to 0..7,
// after which the round starts again.
void distribute_level_mp(int slot, int level) {
    constexpr int points_a_round = spell_level_count * (spell_level_count + 1) / 2;
    const std::int64_t points = std::int64_t{maxvalue(level, -1)} + 1;
    // A full round gives the lowest spell level the most. Level 40 has 41 points: one round of 36
    // gives 8, 7, 6 and so on, and the 5 left raise the first two to 11 and 9.
    const auto rounds = static_cast<int>(points / points_a_round);
    auto left = static_cast<int>(points % points_a_round);

    for (int spell_level = 0; spell_level < spell_level_count; ++spell_level)
        level_mp[slot][spell_level] = rounds * (spell_level_count - spell_level);
    for (int highest = 0; left > 0; ++highest)
        for (int spell_level = 0; spell_level <= highest && left > 0; ++spell_level, --left)
            ++level_mp[slot][spell_level];
}

int count_living_heroes(std::span<const CombatantStats> combatants) {
    return count_living(combatants);
}

int count_living_heroes() {
    return count_living(hero_stats);
}

void save_battle_hp_mp(std::span<const CombatantStats> combatants) {
    // Only HP and MP are carried back from the combatants; their other stats don't reach
    // hero_stats.
    for (int slot = 0; slot < active_party_size; ++slot)
        if (slot_occupied(slot))
            for (const int stat : {stat_id::hp, stat_id::mp})
                hero_stats[slot].current[stat] = combatants[slot].current[stat];
}

bool spell_just_learned(int slot, int list, int entry) {
    return readbit(learned_spell_bits, 0, learned_bit(slot, list, entry));
}
