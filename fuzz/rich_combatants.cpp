// The records step through each field's values at a different pace, so that a few of them make many
// combinations.
#include "engine/text.h"
#include "fuzz/rich_game.h"

namespace fuzz {
namespace {

using namespace builder;

// Wraps any number from 0 up into 1 to attack_count. It never gives 0, which the records below
// write where they want no attack.
int some_attack(int number) {
    return number % rich::attack_count + 1;
}

// Most fields take `n` modulo a different number, so neighbouring records differ in many fields at
// once. Dividing first slows a field down: for n = 10, 11 and 12 the target setting is 0, 1 and 2,
// while the aim formula is 0, 0 and 1.
AttackDef varied_attack(int n) {
    namespace word = attack_word;
    // A remainder that is divided again picks out a few records: n % 8 / 7 is 1 for 7, 15 and 23
    // and otherwise 0, so few attacks have that cost. Likewise 1 + n % 4 / 3 gives two hits to
    // every fourth attack and one to the others. Chains start only at multiples of 6.
    AttackDef attack =
        make_attack(concat("Move ", n),
                    {{word::picture_cycle, n % 4},
                     {word::target_class, n % 2 == 0 ? target_class::opponents : n % 11},
                     {word::target_setting, n % 5},
                     {word::damage_formula, n % 7},
                     {word::aim_formula, n / 2 % 5},
                     {word::base_stat, n % 21},
                     {word::mp_cost, n % 3},
                     {word::hp_cost, n % 8 / 7},
                     {word::money_cost, n % 9 / 8},
                     {word::extra_damage_percent, 10 * n},
                     {word::chain_attack, n % 6 == 0 ? some_attack(n + 1) : 0},
                     {word::chain_chance, 70},
                     {word::attacker_animation, n % 9},
                     {word::effect_pattern, n / 2 % 11},
                     {word::delay, n % 3},
                     {word::hits, 1 + n % 4 / 3},
                     {word::target_stat, n % 3 == 2 ? n % battle_stat_count : stat_id::hp},
                     {word::target_preference, n / 3 % 9},
                     {word::caption_time, n % 5 - 1},
                     {word::tag_effects, 30 + n % 4},
                     {word::tag_effects + 1, n % 5},
                     {word::item_costs, n % 10 == 9 ? 6 : 0},
                     {word::item_costs + 1, 1},
                     {word::sound, n % 3}},
                    {n % 5, attack_bit::element + n % 32, attack_bit::ignores_extra_hits + n % 14,
                     attack_bit::usable_outside_battle},
                    {n % 15});
    set_caption(attack, "Take that!");
    set_description(attack, "One of many");
    return attack;
}

HeroDef varied_hero(int n) {
    // Speed falls as focus rises, so the heroes differ in the order they act: hero 0 has a speed
    // of 250 and hero 3 one of 160.
    HeroDef hero = make_hero(
        concat("Hero ", n),
        {{stat_id::speed, 250 - 30 * n}, {stat_id::focus, 10 * n}, {stat_id::extra_hits, n % 2}});
    for (int& stat : hero.stats_at_99)
        stat += 200;
    // The first hero gets -1 here, the others their own number less one.
    hero.default_level = n - 1;
    // Four lists have names but only three are given a type and spells, so the last one keeps
    // whatever type make_hero left it.
    hero.list_names = {"Arts", "Lore", "Luck", "Spare"};
    hero.list_types = {SpellListType::mp, SpellListType::level_mp, SpellListType::random};
    // Nine places to a list make the attacks run on from one list to the next: for hero 0, list 0
    // asks for numbers 1 to 9 and list 1 for 10 to 18. The second number is 1 in the first six
    // places, then 0, 2 and 4.
    for (int list = 0; list < 3; ++list)
        for (int place = 0; place < 9; ++place)
            hero.spells[list][place] = {some_attack(11 * n + 9 * list + place + 1),
                                        place < 6 ? 1 : (place - 6) * 2};
    put_bits(hero.bits, 0, {n, element_bit::absorbs + n, hero_bit::rename_from_status});
    // Only the last hero gets these two bits, so the others show the usual course without them.
    if (n == rich::hero_count - 1)
        put_bits(hero.bits, 0, {hero_bit::rename_on_joining, hero_bit::hide_empty_spell_lists});
    // Blocks of ten keep the tags of different heroes apart as long as there are no more than ten.
    hero.tags = {40 + n, 50 + n, 60 + n, 70 + n};
    return hero;
}

// Items 1 to 5 are equipment; the others are used.
ItemDef varied_item(int n) {
    using namespace item_word;
    // The five worn items each take a slot of their own, since the slot is the item's number. An
    // item that is not worn has slot 0.
    const bool worn = n <= 5;
    // Item 7 teaches a spell and has no other use in the field, item 8 has the use -1, and the
    // rest of those not worn use an attack. The four tags lie 20 apart, so item 7 has 107, 127,
    // 147 and 167, and no two items share a tag while their numbers stay below 20.
    return make_item(concat("Item ", n),
                     {{value, 10 * n},
                      {battle_attack, some_attack(3 * n)},
                      {weapon_attack, some_attack(2 * n)},
                      {equip_slot, worn ? n : 0},
                      {teaches_spell, n == 7 ? some_attack(7) : 0},
                      {field_use, worn || n == 7 ? 0
                                  : n == 8       ? -1
                                                 : some_attack(n)},
                      {stat_bonuses + n, 5},
                      {consumption, n % 3},
                      {owned_tag, 100 + n},
                      {in_inventory_tag, 120 + n},
                      {equipped_tag, 140 + n},
                      {equipped_by_active_tag, 160 + n}},
                     "It may come in handy");
}

EnemyDef varied_enemy(int n) {
    using namespace enemy_word;
    // The word that names a foe to spawn on death moves with n % 5, and it is filled only from foe
    // 3 on. Foes 3 to 7 thus each use a different one of the five words.
    EnemyDef enemy = make_enemy(concat("Foe ", n),
                                {{steal_limit, n % 2},
                                 {steal_item, n},
                                 {steal_chance, 60},
                                 {steal_rare_chance, 50},
                                 {enemy_word::dissolve_style, n},
                                 {dissolve_time, 4},
                                 {picture_size, n % 3},
                                 {gold, 20},
                                 {experience, 150},
                                 {item, n},
                                 {item_chance, 60},
                                 {rare_item_chance, 50},
                                 {stats + stat_id::mp, 4},
                                 {stats + stat_id::speed, 25 * n},
                                 {spawn_on_death + n % 5, n > 2 ? 1 : 0},
                                 {spawn_count, 1}},
                                {n, enemy_bit::type + n, enemy_bit::harmed_by_cure + n});
    // The three attack lists lie one behind the other, so a single loop fills them all. Each foe
    // starts five attacks further on than the one before.
    for (int place = 0; place < 3 * enemy_attack_list_length; ++place)
        enemy[attacks + place] = some_attack(5 * n + place);
    return enemy;
}

} // namespace

// Attacks, items and enemies start at 1, which leaves their record 0 as the caller made it; heroes
// start at 0.
void add_combatants(Game& game) {
    for (int n = 1; n < rich::attack_count; ++n)
        game.attacks[n] = varied_attack(n);
    for (int n = 0; n < rich::hero_count; ++n)
        game.heroes[n] = varied_hero(n);
    for (int n = 1; n < rich::item_count; ++n)
        game.items[n] = varied_item(n);
    for (int n = 1; n < 8; ++n)
        game.enemies[n] = varied_enemy(n);

    // Formations name enemies by record number, so those with a 0 include the foe that is not made
    // here. The sizes go from a single foe to all eight.
    game.formations[0] = make_formation({1});
    game.formations[1] = make_formation({0, 2, 4}, {{formation_word::music, 2}});
    game.formations[2] = make_formation({3, 5}, {{formation_word::extra_backdrops, 1}});
    game.formations[3] = make_formation({0, 1, 2, 3, 4, 5, 6, 7});
    // Formation 3, the full one, is not in this set.
    game.formation_sets[1] = make_formation_set(50, {0, 1, 2});
}

} // namespace fuzz
