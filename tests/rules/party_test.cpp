// Heroes joining and leaving, their levels, equipment, and attacks outside battle.

#include "gamedata/inventory_slots.h"
#include "rules/equipment.h"
#include "rules/experience.h"
#include "rules/inventory.h"
#include "rules/party.h"
#include "rules/spells.h"
#include "support/game_fixture.h"

#include <gmock/gmock.h>

#include <climits>

using namespace builder;
using testing::ElementsAre;

namespace {

// Returns a reference, so that tests can also set the value.
int& hp(int slot) {
    return hero_stats[slot].current[stat_id::hp];
}

int level(int slot) {
    return hero_stats[slot].current[in_current::level];
}

// Hero 0 grows from 20 to 295 HP, a level's worth being 0.8 + level / 50, and learns attack 1 at
// level 2.
Game growing_hero() {
    // For level 2 the growth is 2 * (0.8 + 2 / 50) = 1.68, which gives 22 HP. For level 10 it's 10
    // * 1.0, which gives 30.
    Game game;
    HeroDef& hero = game.heroes[0];
    hero.stats_at_0[stat_id::hp] = 20;
    hero.stats_at_99[stat_id::hp] = 295;
    hero.list_names[1] = "Magic";
    // Both numbers are stored one higher than what they mean, for attack 1 and level 2.
    hero.spells[1][4] = {.attack = 2, .learn_level = 3};
    game.attacks[1] = make_attack("Fire");
    return game;
}

TEST(Levels, FollowTheirCurves) {
    EXPECT_EQ(stat_at_level(-1, 10, 500), 0);
    EXPECT_EQ(stat_at_level(0, 10, 500), 10);
    EXPECT_EQ(stat_at_level(50, 10, 500), 170); // 90 * 490 / 275.222 + 10.1
    EXPECT_EQ(stat_at_level(99, 10, 500), 500);

    // The cost of the next level stops growing at 1,000,000, which also keeps a level of INT_MAX
    // from overflowing.
    for (const auto& [of_level, needed] : {std::pair{0, 30},
                                           {1, 41},
                                           {11, 383},
                                           {53, 864'219},
                                           {54, 1'000'000},
                                           {INT_MAX, 1'000'000}})
        EXPECT_EQ(exp_for_next_level(of_level), needed) << of_level;
    // The sum of the first three costs, 30 + 41 + 54.
    EXPECT_EQ(exp_to_reach_level(3), 125);

    // Points go out in the runs 0; 0, 1; 0, 1, 2 and so on, one more than the number given. For 4
    // that makes five points: 0; 0, 1; 0, 1. Each call starts again from nothing.
    distribute_level_mp(0, 4);
    EXPECT_THAT(level_mp[0], ElementsAre(3, 2, 0, 0, 0, 0, 0, 0));
    distribute_level_mp(0, 38); // a whole round, then 0; 0, 1
    EXPECT_THAT(level_mp[0], ElementsAre(10, 8, 6, 5, 4, 3, 2, 1));
}

TEST(Levels, ExperienceRaisesStatsAndTeachesSpells) {
    open_test_game(growing_hero());
    hp(0) = 1;
    // 71 is exactly 30 + 41, so level 2 is reached with nothing left over, and the next level
    // needs 54. HP goes from 1 to the new maximum.
    give_hero_exp(0, 71);
    apply_level_up(0);
    EXPECT_EQ(level(0), 2);
    EXPECT_EQ(hero_exp[0].gathered, 0);
    EXPECT_EQ(hero_exp[0].needed, 54);
    EXPECT_EQ(hp(0), 22);
    EXPECT_EQ(hero_spells[0][1][4], 2);
    EXPECT_TRUE(spell_just_learned(0, 1, 4));

    // Without the refill HP stays at 22, while the maximum of 295 for level 99 is held down to the
    // cap of 100. The spell was known already, so this time it isn't reported as new.
    set_game_option(Option::no_hp_refill_on_level_up, true);
    gen[gen_word::stat_caps + stat_id::hp] = 100;
    give_hero_exp(0, 2'000'000'000);
    apply_level_up(0);
    EXPECT_EQ(level(0), 99);
    EXPECT_EQ(hp(0), 22);
    EXPECT_EQ(hero_stats[0].maximum[stat_id::hp], 100);
    EXPECT_FALSE(spell_just_learned(0, 1, 4));
}

TEST(Levels, SettingTheTotalCanLowerTheLevel) {
    open_test_game(growing_hero());
    add_hero(1, 7, 10);
    ASSERT_EQ(hero_stats[7].maximum[stat_id::hp], 30);

    // The number is a total of experience, not a level: 100 covers the 71 for level 2 and leaves
    // 29. Coming down from level 10 counts as -8 levels gained.
    set_hero_level(7, 100, true);
    EXPECT_EQ(level(7), 2);
    EXPECT_EQ(hero_exp[7].gathered, 29);
    EXPECT_EQ(hero_stats[7].maximum[in_maximum::levels_gained], -8);
    EXPECT_EQ(hero_stats[7].maximum[stat_id::hp], 22);
    EXPECT_EQ(hero_spells[7][1][4], 2);

    // A total of 30 is just enough for level 1, so the spell of level 2 is forgotten.
    set_hero_level(7, 30, true);
    EXPECT_EQ(hero_spells[7][1][4], 0);
}

TEST(Party, AHeroJoinsWithWeaponMenuAndThePartysLevel) {
    Game game = growing_hero();
    game.items[1] = make_item("Bow", {{item_word::equip_slot, 1},
                                      {item_word::weapon_attack, 2},
                                      {item_word::stat_bonuses + stat_id::hp, 5}});
    game.heroes[1] = game.heroes[0];
    // A default level of -1 makes the hero join at the party's average.
    game.heroes[1].default_level = -1;
    game.heroes[1].default_weapon = 1;
    open_test_game(game);
    add_hero(1, 1, 5); // the mean of 0 and 5 rounds to 2

    add_hero(2, 3);
    // The 27 HP are 22 for level 2 and 5 from the bow. The bow is item 1 and is stored as 2.
    EXPECT_EQ(level(3), 2);
    EXPECT_EQ(hp(3), 27);
    EXPECT_THAT(hero_equipment[3], ElementsAre(2, 0, 0, 0, 0));
    EXPECT_THAT(hero_battle_menu[3], ElementsAre(2, -2, -10, 0, 0, 0));
    EXPECT_EQ(hero_spells[3][1][4], 2);
    // Empty slots don't count in the walking line, so its third hero stands in slot 3 and there's
    // no fourth.
    EXPECT_EQ(caterpillar_slot(2), 3);
    EXPECT_EQ(caterpillar_slot(3), no_slot);
}

TEST(Party, AlwaysKeepsAnActiveHero) {
    Game game;
    game.heroes[1] = make_hero("Bo");
    open_test_game(game);
    // Dismissing the last hero does nothing.
    dismiss_hero(1);
    EXPECT_EQ(party_heroes[0], 1);

    add_hero(2, 9);
    set_hero_locked(9, true);
    // With nobody else active, the hero from the reserve moves up to slot 0 even though he's
    // locked. His name and his lock move with him.
    send_hero_to_reserve(1);
    EXPECT_EQ(party_heroes[40], 1);
    EXPECT_EQ(hero_names[0], "Bo");
    EXPECT_TRUE(hero_locked(0));
    EXPECT_FALSE(hero_locked(9));

    // Dismissing the one active hero brings the other back from the reserve.
    dismiss_hero(2);
    EXPECT_EQ(party_heroes[0], 1);
}

TEST(Party, FallsAndIsHealed) {
    open_test_game();
    add_hero(1, 2);
    hp(0) = 0;
    hp(2) = 3;
    EXPECT_FALSE(party_wiped_out());

    set_game_option(Option::inns_leave_the_dead, true);
    heal_party_at_inn();
    EXPECT_EQ(hp(0), 0);
    EXPECT_EQ(hp(2), 100);

    hp(2) = 0;
    EXPECT_TRUE(party_wiped_out());
    // A hero without any maximum HP doesn't count as fallen, so the party is no longer wiped out.
    hero_stats[2].maximum[stat_id::hp] = 0;
    EXPECT_FALSE(party_wiped_out());
}

TEST(Equipment, ChangesStatsAndLeavesTheDefaultWeaponOutOfTheInventory) {
    Game game;
    game.items[1] = make_item("Axe", {{item_word::equip_slot, 1},
                                      {item_word::stat_bonuses + stat_id::hp, 10},
                                      {item_word::stat_bonuses + stat_id::attack, 5},
                                      {item_word::element_bits, 0b100}});
    game.general[gen_word::stat_caps + stat_id::attack] = 12;
    open_test_game(game);
    add_inventory_items(2, 1);

    unequip_slot(0, weapon_slot, 1, false);
    equip_item_on_hero(2, 0, weapon_slot, 1);
    // Putting the axe on takes it out of the inventory. It raises the maximum by 10, but current
    // HP stays at 100.
    EXPECT_FALSE(inventory[0].used);
    EXPECT_EQ(hp(0), 100);
    EXPECT_EQ(hero_stats[0].maximum[stat_id::hp], 110);
    EXPECT_EQ(hero_stats[0].current[stat_id::attack], 12);
    EXPECT_EQ(combine_hero_element_bits(0)[0], 0b100);

    // Taking the axe off lowers the maximum to 100, and current HP has to follow. Attack loses the
    // full 5 from the capped 12.
    hp(0) = 110;
    unequip_slot(0, weapon_slot, 1, true);
    EXPECT_EQ(hp(0), 100);
    EXPECT_EQ(hero_stats[0].current[stat_id::attack], 7); // the cap is not undone
    // The default weapon, stored as 1, is back in hand. Unlike the axe, it mustn't turn up in the
    // inventory when it's replaced.
    EXPECT_EQ(hero_equipment[0][weapon_slot], 1);
    EXPECT_EQ(count_item(2), 1);
    EXPECT_EQ(count_item(1), 0);
}

TEST(Spells, FocusLowersTheCost) {
    // Focus is a percentage off the cost: 50 on 7 MP leaves 3.5, which is paid as 4. A negative
    // focus changes nothing. Rounding along the way can cost a point, as with 100 at focus 21,
    // where 80 is paid and not 79.
    for (const auto& [cost, focus, paid] :
         {std::array{7, 0, 7},
          {7, -20, 7},
          {7, 50, 4},
          {7, 100, 0},
          {100, 3, 97},
          // 100 / 21 rounds up in extended precision, and 100 / 3 down.
          {100, 21, 80},
          {500, 3, 485}})
        EXPECT_EQ(mp_cost_after_focus(cost, focus), paid) << cost << " at focus " << focus;
}

TEST(Spells, AttacksOutsideBattle) {
    using namespace attack_word;
    // Without the random spread the results can be given exactly.
    constexpr int exact = attack_bit::no_random_spread;
    constexpr int cures = attack_bit::cures;
    struct Case {
        const char* name;
        AttackDef attack;
        int all_heroes, hp_after;
    };
    // Both heroes start on 40 of 200 HP, with 20 defence.
    const std::pair hundred{attack_word::base_stat, ::base_stat::hundred};
    // Half the defence of 20 comes off the base of 100, so a cure restores 90 and takes 40 to 130.
    // An extra 100 percent makes it 180, and 220 is held to 200 unless the attack may exceed the
    // maximum. The shared cure gives each hero a third, 30. Harm stops at 0, a base outside the
    // stats still does 1 damage, and the antidote leaves HP alone.
    const Case cases[] = {
        {"cure", make_attack("", {hundred}, {exact, cures}), 0, 130},
        {"cure to the maximum",
         make_attack("", {hundred, {extra_damage_percent, 100}}, {exact, cures}), 0, 200},
        {"cure beyond it",
         make_attack("", {hundred, {extra_damage_percent, 100}},
                     {exact, cures, attack_bit::may_exceed_maximum}),
         0, 220},
        {"shared", make_attack("", {hundred}, {exact, cures, attack_bit::divided_among_targets}), 2,
         70},
        {"harm", make_attack("", {hundred}, {exact}), 0, 0},
        {"half the maximum",
         make_attack("", {{attack_word::damage_formula, 5}, {extra_damage_percent, -50}}), 0, 100},
        {"a base beyond the stats", make_attack("", {{attack_word::base_stat, 500}}, {exact}), 0,
         39},
        {"antidote",
         make_attack("", {hundred, {target_stat, stat_id::poison}},
                     {attack_bit::refills_stat_first}),
         0, 40},
    };
    Game game;
    game.heroes[0] = make_hero("", {{stat_id::hp, 200}, {stat_id::defence, 20}});
    for (const Case& each : cases)
        game.attacks.add(each.attack);
    open_test_game(game);
    add_hero(1, 1, 7);

    int attack = 0;
    for (const Case& each : cases) {
        // Every case starts from the same HP, whatever the one before it did.
        hp(0) = hp(1) = 40;
        int target = 1;
        EXPECT_TRUE(use_attack_on_heroes(++attack, target, no_slot, each.all_heroes));
        EXPECT_EQ(hp(1), each.hp_after) << each.name;
        // Slot 0 isn't the target, so it changes only when the attack is used on all heroes.
        EXPECT_EQ(hp(0), each.all_heroes != 0 ? each.hp_after : 40) << each.name;
        // An attack must not spill into the values stored beside the stats, such as the level.
        EXPECT_EQ(level(1), 7) << each.name;
    }
}

TEST(Spells, OnlySomeAttacksReachTheFallen) {
    Game game;
    game.attacks[1] = make_attack("", {{attack_word::target_class, target_class::fallen_allies}});
    game.attacks[2] =
        make_attack("", {{attack_word::target_class, target_class::allies_fallen_too}});
    open_test_game(game);
    add_hero(1, 2);
    int target = 0;
    // Nobody has fallen yet, so the search fails and clears the target.
    EXPECT_FALSE(next_target_hero(+1, target, 1, true));
    EXPECT_EQ(target, no_slot);

    hp(2) = 0;
    EXPECT_TRUE(next_target_hero(+1, target, 1, false));
    EXPECT_EQ(target, 2);
    // Attack 0 keeps its default targets and reaches just the living hero, while attack 2 reaches
    // both.
    EXPECT_EQ(count_target_heroes(0), 1);
    EXPECT_EQ(count_target_heroes(2), 2);
}

} // namespace
