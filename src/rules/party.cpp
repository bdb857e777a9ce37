/*
 * Keeps the arrays that describe the party, one element per slot, in step as heroes join, leave
 * and change places. A slot's hero is its id + 1 in party_heroes, with 0 for an empty slot; slots
 * below active_party_size are active and the rest are the reserve. Joining fills a slot in all
 * these arrays, moving swaps whole slots, and leaving only clears the number. Dismissing a hero or
 * sending one to the reserve ends in ensure_active_hero, so that the active part is not left empty
 * while anyone remains.
 */
#include "rules/party.h"

#include "engine/words.h"
#include "gamedata/general.h"
#include "gamedata/items.h"
#include "rules/experience.h"
#include "rules/walkabouts.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int last_active_slot = active_party_size - 1;
constexpr int last_slot_for_new_hero = 37;

void give_starting_stats(int slot, const HeroDef& hero, const ItemDef& weapon, int level) {
    HeroStats& stats = hero_stats[slot];
    for (int stat = 0; stat < stat_count; ++stat) {
        // The starting weapon's bonuses are part of the maximum from the outset, as the hero joins
        // with it equipped.
        stats.maximum[stat] = stat_at_level(level, hero.stats_at_0[stat], hero.stats_at_99[stat]) +
                              weapon[item_word::stat_bonuses + stat];
        stats.current[stat] = stats.maximum[stat];
    }
    // Beyond the stats, the two arrays hold other values, and the same place can mean different
    // things in current and in maximum.
    stats.current[in_current::level] = level;
    stats.current[in_current::weapon_picture] = weapon[item_word::weapon_picture];
    stats.current[in_current::battle_picture] = hero.battle_picture;
    stats.current[in_current::battle_palette] = hero.battle_palette;
    stats.current[in_current::default_weapon] = hero.default_weapon + 1;
    stats.maximum[in_maximum::levels_gained] = 0;
    stats.maximum[in_maximum::weapon_palette] = weapon[item_word::weapon_palette];
    stats.maximum[in_maximum::walkabout_picture] = hero.walkabout_picture;
    stats.maximum[in_maximum::walkabout_palette] = hero.walkabout_palette;
}

BattleMenu starting_battle_menu(const HeroDef& hero, const ItemDef& weapon) {
    BattleMenu menu{maxvalue(weapon[item_word::weapon_attack], 1)};
    // Lists without a name get no entry and the later ones move up. With only lists 0 and 2 named,
    // the menu is weapon, list 0, list 2, items.
    int next = 1;
    for (int list = 0; list < spell_list_count; ++list)
        if (!hero.list_names[list].empty())
            menu[next++] = battle_menu_entry::for_spell_list(list);
    menu[next] = battle_menu_entry::items;
    return menu;
}

void give_starting_spells(int slot, const HeroDef& hero, int level) {
    for (int list = 0; list < spell_list_count; ++list) {
        for (int entry = 0; entry < spell_list_length; ++entry) {
            const SpellEntry& spell = hero.spells[list][entry];
            // Writing the 0 matters too, as it clears spells left in the slot by an earlier hero.
            hero_spells[slot][list][entry] = known_at_level(spell, level) ? spell.attack : 0;
        }
    }
}

void swap_if_both_exist(int a, int b) {
    if (a != no_slot && b != no_slot)
        swap_party_slots(a, b);
}

} // namespace

void add_hero(int hero_plus_one, int slot, int forced_level) {
    if (hero_plus_one < 1 || !is_index(slot, party_size))
        return;
    const HeroDef hero = hero_def(hero_plus_one - 1);
    const ItemDef weapon = item_def(hero.default_weapon);
    // A forced level wins, then the definition's own level; if that is negative as well, the hero
    // joins at the active party's average.
    int level = forced_level >= 0 ? forced_level : hero.default_level;
    if (level < 0)
        level = average_party_level();

    // This must come after the average is taken, or an active slot would count with the stats of
    // whoever held it before.
    party_heroes[slot] = hero_plus_one;
    hero_names[slot] = hero.name;
    hero_equipment[slot] = {hero.default_weapon + 1};
    hero_battle_menu[slot] = starting_battle_menu(hero, weapon);
    hero_exp[slot] = {0, exp_for_next_level(level)};
    give_starting_stats(slot, hero, weapon, level);
    give_starting_spells(slot, hero, level);
    distribute_level_mp(slot, level);
    std::copy(hero.bits.begin(), hero.bits.end(), hero_base_elements[slot].begin());
    set_hero_locked(slot, false);

    // Naming comes last, when the slot is complete and already holds the default name.
    if (readbit(hero.bits, 0, hero_bit::rename_on_joining))
        ask_hero_name(slot);
}

void dismiss_hero(int hero_plus_one) {
    const int slot = find_hero_slot(hero_plus_one);
    if (slot == no_slot || count_heroes_in_slots(0, last_party_slot) < 2)
        return;
    // The slot's other arrays keep their old contents. Clearing the number is enough, because
    // add_hero fills them again.
    party_heroes[slot] = 0;
    ensure_active_hero();
}

void bring_hero_in(int hero_plus_one) {
    // The search runs backwards from the end of the reserve, so if the hero is there more than
    // once, the last copy is the one that moves. Without an empty active slot nothing happens.
    swap_if_both_exist(find_hero_slot(hero_plus_one, last_party_slot, 0, -1),
                       find_hero_slot(empty_slot, 0, last_active_slot));
}

void send_hero_to_reserve(int hero_plus_one) {
    swap_if_both_exist(find_hero_slot(hero_plus_one),
                       find_hero_slot(empty_slot, last_party_slot, active_party_size, -1));
    ensure_active_hero();
}

void swap_party_slots(int a, int b) {
    // Locks are bits rather than array elements, so std::swap cannot exchange them and they are
    // handled apart from the rest.
    const bool a_locked = hero_locked(a);
    set_hero_locked(a, hero_locked(b));
    set_hero_locked(b, a_locked);

    // Swaps elements a and b of each array it is given. A new array with one element per slot has
    // to join the list below, or its data stays behind when heroes move.
    const auto swap_in = [a, b](auto&... arrays) { (std::swap(arrays[a], arrays[b]), ...); };
    swap_in(party_heroes, hero_names, hero_stats, hero_exp, hero_equipment, hero_spells, level_mp,
            hero_battle_menu, hero_base_elements);
    load_party_walkabouts();
}

void ensure_active_hero() {
    // With no active hero, the first occupied slot is necessarily in the reserve, and its hero
    // moves to slot 0. In an empty party the search gives no_slot and nothing moves.
    if (active_hero_count() == 0)
        swap_if_both_exist(find_hero_slot(any_hero), 0);
}

int find_hero_slot(int value, int start, int end, int step) {
    // The sign of step decides which way the end is tested, so start must lie above end for a
    // negative step. A step of 0 would never advance.
    for (int slot = start; step > 0 ? slot <= end : slot >= end; slot += step)
        if (value == any_hero ? slot_occupied(slot) : party_heroes[slot] == value)
            return slot;
    return no_slot;
}

int slot_for_new_hero() {
    return find_hero_slot(empty_slot, 0, last_slot_for_new_hero);
}

int count_heroes_in_slots(int first, int last) {
    int count = 0;
    for (int slot = first; slot <= last; ++slot)
        count += slot_occupied(slot) ? 1 : 0;
    return count;
}

int active_hero_count() {
    return count_heroes_in_slots(0, last_active_slot);
}

int caterpillar_slot(int rank) {
    // Counts only occupied slots, so gaps close up: with heroes in slots 0 and 2, rank 1 gives
    // slot 2.
    int ahead = 0;
    for (int slot = 0; slot < active_party_size; ++slot)
        if (slot_occupied(slot) && ahead++ == rank)
            return slot;
    return no_slot;
}

bool hero_locked(int slot) {
    return readbit(hero_lock_bits, 0, slot);
}

void set_hero_locked(int slot, bool locked) {
    setbit(hero_lock_bits, 0, slot, locked);
}

int average_party_level() {
    return average_hero_stats().current[in_current::level];
}

HeroStats average_hero_stats() {
    HeroStats mean;
    const int heroes = active_hero_count();
    // The heroes > 0 test prevents a division by zero. The range has to include the level's place,
    // since average_party_level reads it from the result.
    for (int value = 0; value < basic_hero_values && heroes > 0; ++value) {
        long double current = 0;
        long double maximum = 0;
        for (int slot = 0; slot < active_party_size; ++slot) {
            if (!slot_occupied(slot))
                continue;
            current += hero_stats[slot].current[value];
            maximum += hero_stats[slot].maximum[value];
        }
        mean.current[value] = round_even(current / heroes);
        mean.maximum[value] = round_even(maximum / heroes);
    }
    return mean;
}

// An active party with nobody in it counts as wiped out. Heroes in the reserve make no difference.
bool party_wiped_out() {
    for (int slot = 0; slot < active_party_size; ++slot) {
        const HeroStats& stats = hero_stats[slot];
        // A hero without any maximum HP cannot fall.
        if (slot_occupied(slot) &&
            (stats.current[stat_id::hp] > 0 || stats.maximum[stat_id::hp] < 1))
            return false;
    }
    return true;
}

void heal_party_at_inn() {
    for (int slot = 0; slot < active_party_size; ++slot) {
        HeroStats& stats = hero_stats[slot];
        const bool fallen = stats.current[stat_id::hp] <= 0;
        if (!slot_occupied(slot) || (fallen && game_option(Option::inns_leave_the_dead)))
            continue;
        stats.current[stat_id::hp] = stats.maximum[stat_id::hp];
        stats.current[stat_id::mp] = stats.maximum[stat_id::mp];
        // The level-MP counters are separate from the MP stat and need their own refill.
        distribute_level_mp(slot, stats.current[in_current::level]);
    }
}
