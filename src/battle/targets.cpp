/*
 * Works out which slots an attack may hit and chooses among them when the player does not.
 * candidate_targets filters all slots by the attack's target class, the slots it spares and the
 * enemies' own shields. auto_choose_targets then takes all candidates or a single one, according
 * to the attack's setting. The single one comes from pick_target_by_preference, which also places
 * the player's cursor at the start. A preference that finds nobody gives no_slot, and the lowest
 * candidate is used instead.
 */
#include "battle/targets.h"

#include "engine/debug_log.h"
#include "engine/random.h"

#include <limits>

namespace {

constexpr int widening_chance = 33; // that an automatic one_or_all takes all
constexpr int random_pick_tries = 1000;
// About 447 pixels. Candidates at this distance or beyond are passed over by the nearest
// preference, and if all of them are, the lowest slot is taken.
constexpr int too_far_to_be_nearest = 200'000; // a squared distance
constexpr int whole_share = 10'000;

// Most classes ask for a visible sprite. The exceptions are self and, for heroes, the classes that
// reach the fallen, which go by an occupied party slot instead. An unknown class admits nobody.
bool in_target_class(const BattleState& battle, int attacker, int aimed_at, int slot) {
    const Combatant& user = battle.combatants[attacker];
    const bool visible = battle.sprites[slot].visible;
    const bool ally = is_hero_slot(slot) == is_hero_slot(attacker);
    const bool fellow_hero = ally && is_hero_slot(slot) && slot_occupied(slot);
    switch (aimed_at) {
    case target_class::opponents:
        return visible && !ally;
    case target_class::allies:
        return visible && ally;
    case target_class::self:
        return slot == attacker;
    case target_class::everyone:
        return visible;
    case target_class::allies_fallen_too:
        return is_hero_slot(attacker) ? fellow_hero : visible && ally;
    case target_class::allies_but_self:
        return visible && ally && slot != attacker;
    case target_class::last_attacker:
        return visible && slot == user.last_attacker;
    case target_class::all_attackers:
        return visible && user.harmed_by_bits[slot];
    case target_class::earlier_targets:
        return visible && user.targeted_bits[slot];
    case target_class::stored_targets:
        return visible && user.stored_targets[slot];
    case target_class::fallen_allies:
        return fellow_hero && hp_of(battle, slot) == 0;
    default:
        return false;
    }
}

// Heroes and enemies have separate runs of bits in the attack. A hero's bit is counted by slot, an
// enemy's by its entry in the formation, so the two must not be mixed.
bool attack_spares(const AttackDef& attack, int slot) {
    return attack_has(attack, is_hero_slot(slot)
                                  ? attack_bit::spares_hero_slot + slot
                                  : attack_bit::spares_enemy_slot + formation_entry_of(slot));
}

// The candidate with the highest key above `bar`; a tie goes to the lowest slot.
template <typename Key>
int highest_above(const SlotSet& candidates, std::int64_t bar, Key key) {
    int best = no_slot;
    for (const int slot : slots_in(candidates)) {
        // The strict comparison does two jobs: a key equal to the starting bar is refused, and a
        // later slot with an equal key does not replace an earlier one.
        if (key(slot) > bar) {
            bar = key(slot);
            best = slot;
        }
    }
    return best;
}

template <typename Key>
int lowest_below(const SlotSet& candidates, std::int64_t bar, Key key) {
    // The lowest key is found as the highest negated one. With a bar of 10, keys 7 and 4 become -7
    // and -4 against -10, and -4 wins. The key is widened to 64 bits before the sign changes,
    // because INT_MIN has no positive counterpart in an int.
    return highest_above(candidates, -bar, [&key](int slot) { return -std::int64_t{key(slot)}; });
}

// Draws slots until one is a candidate, which gives each candidate the same chance however they
// are spread. The limit on tries ends the loop when the set is empty.
int pick_at_random(const SlotSet& candidates) {
    for (int tries = 0; tries < random_pick_tries; ++tries) {
        const int slot = random_below(combatant_count);
        if (candidates[slot])
            return slot;
    }
    return no_slot;
}

int pick_by_stat(const BattleState& battle, const SlotSet& candidates, const AttackDef& attack) {
    // The attack stores the stat plus one, and 0 means the stat that the attack itself works on: 3
    // stands for stat 2. The index is checked before it reaches the stat arrays.
    const int named = attack[attack_word::preference_stat];
    const int stat = named != 0 ? named - 1 : attack[attack_word::target_stat];
    if (!indexcheck(stat, battle_stat_count, "preference stat"))
        return no_slot;

    const auto value = [&](int slot) { return battle.stats[slot].current[stat]; };
    // The current value in ten-thousandths of the maximum, so that fighters of different strength
    // compare fairly: 50 of 200 gives 2500.
    const auto share = [&](int slot) {
        const int maximum = battle.stats[slot].maximum[stat];
        return maximum == 0 ? std::numeric_limits<int>::min()
                            : floor_share(whole_share, value(slot), maximum);
    };
    // The bars bound what can be chosen. A bar of -1 lets a value of 0 win, and whole_share + 1
    // lets a full stat count among the lowest percentages. When nobody passes, the result is
    // no_slot and the caller falls back.
    switch (attack[attack_word::target_preference]) {
    case target_preference::weakest:
        return lowest_below(candidates, INT16_MAX, value);
    case target_preference::strongest:
        return highest_above(candidates, -1, value);
    case target_preference::lowest_percentage:
        return lowest_below(candidates, whole_share + 1, share);
    default:
        return highest_above(candidates, -1, share);
    }
}

// no_slot when the preference singles nobody out.
int preferred_target(const BattleState& battle, const SlotSet& candidates, int attacker,
                     const AttackDef& attack) {
    const auto distance = [&](int slot) { return slot_distance_squared(battle, attacker, slot); };
    int preference = attack[attack_word::target_preference];
    // by_side is settled before the switch: a hero starts with the first candidate, an enemy picks
    // at random.
    if (preference == target_preference::by_side)
        preference = is_hero_slot(attacker) ? target_preference::first : target_preference::random;

    switch (preference) {
    case target_preference::first: // a hero who may hit anyone starts with the enemies
        return is_hero_slot(attacker) && attack[attack_word::target_class] == target_class::everyone
                   ? lowest_slot(candidates, first_enemy_slot)
                   : no_slot;
    case target_preference::nearest:
        return lowest_below(candidates, too_far_to_be_nearest, distance);
    case target_preference::farthest:
        return highest_above(candidates, -1, distance);
    case target_preference::random:
        return pick_at_random(candidates);
    case target_preference::weakest:
    case target_preference::strongest:
    case target_preference::lowest_percentage:
    case target_preference::highest_percentage:
        return pick_by_stat(battle, candidates, attack);
    default:
        return no_slot;
    }
}

} // namespace

std::vector<int> slots_in(const SlotSet& slots) {
    std::vector<int> list;
    for (int slot = 0; slot < combatant_count; ++slot) {
        if (slots[slot])
            list.push_back(slot);
    }
    return list;
}

bool may_target_slot(const BattleState& battle, int attacker, int slot) {
    // The bit depends on who attacks, so an enemy can be closed to heroes and still open to its
    // own side. Hero slots have no such shield and pass without the lookup.
    const int shield =
        is_hero_slot(attacker) ? enemy_bit::no_hero_target : enemy_bit::no_enemy_target;
    return is_hero_slot(slot) || !combatant_has(battle, slot, shield);
}

SlotSet candidate_targets(const BattleState& battle, int attacker, const AttackDef& attack) {
    SlotSet candidates;
    for (int slot = 0; slot < combatant_count; ++slot) {
        // All three tests must pass. The class test comes first, so the other two are asked only
        // about slots that the attack could reach.
        candidates[slot] =
            in_target_class(battle, attacker, attack[attack_word::target_class], slot) &&
            !attack_spares(attack, slot) && may_target_slot(battle, attacker, slot);
    }
    return candidates;
}

bool admits_fallen(const AttackDef& attack) {
    const int aimed_at = attack[attack_word::target_class];
    return aimed_at == target_class::allies_fallen_too || aimed_at == target_class::fallen_allies;
}

bool hero_target_class_living(int attacker, const AttackDef& attack) {
    return is_hero_slot(attacker) && admits_fallen(attack);
}

int pick_target_by_preference(const BattleState& battle, const SlotSet& candidates, int attacker,
                              const AttackDef& attack) {
    const int preferred = preferred_target(battle, candidates, attacker, attack);
    return preferred != no_slot ? preferred : lowest_slot(candidates);
}

std::vector<int> auto_choose_targets(const BattleState& battle, const SlotSet& candidates,
                                     int attacker, const AttackDef& attack) {
    int setting = attack[attack_word::target_setting];
    // The choice between one and all is rolled once, here, and the code below sees only the
    // result. A setting that it does not know, or an empty candidate set, gives an empty list.
    if (setting == target_setting::one_or_all)
        setting = random_chance(widening_chance) ? target_setting::all : target_setting::one;
    if (setting == target_setting::all)
        return slots_in(candidates);

    int target = no_slot;
    if (setting == target_setting::one || setting == target_setting::random)
        target = pick_target_by_preference(battle, candidates, attacker, attack);
    else if (setting == target_setting::first)
        target = lowest_slot(candidates);
    return target == no_slot ? std::vector<int>{} : std::vector<int>{target};
}

void aim_automatically(BattleState& battle, int attacker, const AttackDef& attack) {
    battle.combatants[attacker].targets =
        auto_choose_targets(battle, candidate_targets(battle, attacker, attack), attacker, attack);
}

std::int64_t slot_distance_squared(const BattleState& battle, int a, int b) {
    // The differences are held in 64 bits so that their squares cannot overflow. Sprites 30 apart
    // across and 40 down give 900 + 1600 = 2500. Callers that only compare distances need no
    // square root.
    const std::int64_t dx = centre_x(battle.sprites[a]) - centre_x(battle.sprites[b]);
    const std::int64_t dy = bottom_edge(battle.sprites[a]) - bottom_edge(battle.sprites[b]);
    return dx * dx + dy * dy;
}
