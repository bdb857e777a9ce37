// The arithmetic of one attack, and whom attacks are aimed at.
#include "battle/attack_costs.h"
#include "battle/attack_resolution.h"
#include "battle/targets.h"
#include "battle/utilities.h"
#include "battle_fixture.h"
#include "gamedata/general.h"
#include "rules/inventory.h"

#include <set>

namespace {

namespace word = attack_word;
namespace bit = attack_bit;

// Calls resolve_attack, aim_automatically and attack_is_usable directly on a battle that nobody
// plays, and checks what they leave behind. Both fixtures fill in the game first, then enter a
// battle in which every speed is 0, and then adjust HP in the battle's own stats. The helpers
// `strike` and `aim` build an attack on the spot, run it, and leave the result in the combatants,
// where the tests read it. That state lives on between calls within a test, so later numbers often
// start from what an earlier strike left.
constexpr int hero = 0;
constexpr int foe = first_enemy_slot;

// The hero has 60 of 100 HP, 10 of 20 MP, attack 50 and magic 30. The foe has 500 of 1000 HP, 40
// MP, defence 15 and magic defence 8.
class Attack : public BattleFixture {
protected:
    // The definitions have to be complete before enter_still_battle, which opens the game and sets
    // up the combatants from it. The lowered HP and MP come after it, since they belong to the
    // running battle and not to the definitions.
    Attack() {
        game.heroes[0] = make_hero("Hero", {{stat_id::attack, 50}, {stat_id::magic, 30}});
        game.enemies[0] = make_enemy("Foe", {{enemy_stat(stat_id::hp), 1000},
                                             {enemy_stat(stat_id::mp), 40},
                                             {enemy_stat(stat_id::defence), 15},
                                             {enemy_stat(stat_id::magic_defence), 8}});
        enter_still_battle();
        hp(hero) = 60;
        current(hero, stat_id::mp) = 10;
        hp(foe) = 500;
    }

    // Without the random spread.
    bool strike(Words words, Bits bits = {}, Bits more_bits = {}, int targets = 1) {
        // A fresh attack is built for each strike, so no words or bits carry over from one strike
        // to the next. What does carry over is the state of the hero and the foe.
        AttackDef attack = make_attack("Zap", words, bits, more_bits);
        // Set after the caller's bits, so that even an attack given none has a fixed result and
        // the tests can name exact numbers.
        setbit(attack, word::bits, bit::no_random_spread, true);
        return resolve_attack(*battle, hero, foe, attack, targets);
    }

    // Gives the text of the latest harm in that slot, so it has to be read before another strike
    // replaces it. For a strike that does not land, this is a word such as "miss" or "fail".
    const std::string& caption(int slot) {
        return battle->combatants[slot].harm.text;
    }
};

// Each row is one strike at a foe restored to 500 HP, and differs from the plain attack in a few
// words or bits. The plain attack gives attack less half the defence: 50 - 15 / 2 = 42.5, and a
// half is rounded to the even number, 42. Later factors work on the rounded 42, not on 42.5: a
// quarter more is 52.5, shown as 52, and the resisted hit is 42 x 0.12 = 5.04.
TEST_F(Attack, FollowsTheDamageFormulas) {
    struct Case {
        const char* what;
        Words words;
        // The first two sets belong to the attack, the third to the foe. An element or type has an
        // effect when the number added to the attack's bit matches the one added to the foe's.
        Bits bits, more_bits, foe_bits;
        int hp_left;
        // The text expected over the foe. "fail" doubles as the mark of a row in which strike has
        // to return false.
        const char* caption;
    };
    // Two arbitrary numbers within their groups. They are not 0, so a mix-up with the first
    // element shows: the row "weak to another element" attacks with element 0 and keeps its 42.
    constexpr int fire = 2, dragon = 5;
    constexpr int weak = element_bit::weak_to + fire, strong = element_bit::strong_to + fire;
    constexpr int absorbs = element_bit::absorbs + fire, type = enemy_bit::type + dragon;
    // With these formulas the extra percentage is added to 100 and the sum is applied to the stat
    // itself. An extra of -25 gives 75% of 1000, so the foe's HP is set to 750 and the caption
    // tells the difference from 500, "+250".
    constexpr int of_maximum = damage_formula::percent_of_maximum;
    constexpr int of_current = damage_formula::percent_of_current;
    // Turns the percentage from the new value of the stat into the amount removed. 80% of the
    // current 500 is 400: without this bit 400 HP are left and 100 is shown, with it 100 are left
    // and 400 is shown.
    constexpr int take_away = attack_more_bit::takes_percentage_away;
    // clang-format off
    const Case cases[] = {
        {"50 - 7.5 goes to the even side", {}, {}, {}, {}, 458, "42"},
        // As floats 0.8 and 0.1 leave 38.5000006, where exact numbers would give 38.
        {"piercing", {{word::damage_formula, damage_formula::piercing}}, {}, {}, {}, 461, "39"},
        {"heavy", {{word::damage_formula, damage_formula::heavy}}, {}, {}, {}, 450, "50"},
        {"undefended", {{word::damage_formula, damage_formula::undefended}}, {}, {}, {}, 450, "50"},
        {"unknown formula and base", {{word::damage_formula, 9}, {word::base_stat, -3}}, {}, {}, {}, 458, "42"},
        {"magic: 30 - 4", {{word::base_stat, base_stat::magic}}, {}, {}, {}, 474, "26"},
        {"own HP: 52.5", {{word::base_stat, base_stat::hp}}, {}, {}, {}, 448, "52"},
        {"lost HP: 32.5", {{word::base_stat, base_stat::lost_hp}}, {}, {}, {}, 468, "32"},
        {"any stat meets defence: 22.5", {{word::base_stat, base_stat::first_stat + stat_id::magic}}, {}, {}, {}, 478, "22"},
        {"MP as defence", {{word::defence_stat, stat_id::mp + 1}}, {}, {}, {}, 470, "30"},
        {"no such defence", {{word::defence_stat, 17}}, {}, {}, {}, 458, "42"},
        {"at least 1", {{word::defence_stat, stat_id::hp + 1}}, {}, {}, {}, 499, "1"},
        {"or nothing", {{word::defence_stat, stat_id::hp + 1}}, {bit::may_do_nothing}, {}, {}, 500, "0"},
        {"extra: 52.5", {{word::extra_damage_percent, 25}}, {}, {}, {}, 448, "52"},
        // 30 / 100 is held a little above 0.3, so 30 - 95 x that falls just short of 1.5.
        {"extra after the hundredth", {{word::defence_stat, stat_id::mp + 1}, {word::extra_damage_percent, -95}}, {}, {}, {}, 499, "1"},
        {"shared by four: 10.5", {}, {bit::divided_among_targets}, {}, {}, 490, "10"},
        {"weak", {}, {bit::element + fire}, {}, {weak}, 416, "84"},
        {"weak to another element", {}, {bit::element}, {}, {weak}, 458, "42"},
        {"strong: 5.04", {}, {bit::element + fire}, {}, {strong}, 495, "5"},
        {"both: 10.08", {}, {bit::element + fire}, {}, {weak, strong}, 490, "10"},
        {"type bonus: 75.6", {}, {bit::bonus_against_type + dragon}, {}, {type}, 424, "76"},
        {"fails on strong", {}, {bit::fails_against_strong + fire}, {}, {strong}, 500, "fail"},
        {"fails on type", {}, {bit::fails_against_type + dragon}, {}, {type}, 500, "fail"},
        {"cure", {}, {bit::cures}, {}, {}, 542, "+42"},
        {"harmed by cure", {}, {bit::cures}, {}, {enemy_bit::harmed_by_cure}, 458, "42"},
        {"absorbing wins", {}, {bit::cures, bit::element + fire}, {}, {enemy_bit::harmed_by_cure, absorbs}, 542, "+42"},
        {"set to 75% of maximum", {{word::damage_formula, of_maximum}, {word::extra_damage_percent, -25}}, {}, {}, {}, 750, "+250"},
        {"take 10% of maximum", {{word::damage_formula, of_maximum}, {word::extra_damage_percent, -90}}, {}, {take_away}, {}, 400, "100"},
        {"set to 80% of current", {{word::damage_formula, of_current}, {word::extra_damage_percent, -20}}, {}, {}, {}, 400, "100"},
        {"take 80% of current", {{word::damage_formula, of_current}, {word::extra_damage_percent, -20}}, {}, {take_away}, {}, 100, "400"},
        {"never below 0", {{word::extra_damage_percent, 1900}}, {}, {}, {}, 0, "840"},
        {"not above the maximum", {{word::extra_damage_percent, 1900}}, {bit::cures}, {}, {}, 1000, "+840"},
        {"unless allowed", {{word::extra_damage_percent, 1900}}, {bit::cures, bit::may_exceed_maximum}, {}, {}, 1340, "+840"},
        {"refilled first", {}, {bit::refills_stat_first}, {}, {}, 958, "42"},
        {"only shown", {}, {bit::only_shows_damage, bit::shows_name}, {}, {}, 500, "42 Zap"},
        {"no number", {{word::target_stat, -4}}, {bit::hides_number, bit::shows_name}, {}, {}, 458, "Zap"},
    };
    // clang-format on
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        // Restored for every row, because the expected HP is counted from 500 and the percentage
        // formulas read the current value.
        hp(foe) = 500;
        // Cleared before the row's own bits go in. Otherwise a weakness or resistance from an
        // earlier row would still multiply the damage of this one.
        battle->combatants[foe].bits = {};
        builder::put_bits(battle->combatants[foe].bits, 0, test.foe_bits);
        // Every row claims four targets, though one foe is struck. That matters just to the row
        // with divided_among_targets, where 42 / 4 = 10.5 becomes 10; the others show that the
        // count is ignored without the bit.
        EXPECT_EQ(strike(test.words, test.bits, test.more_bits, 4),
                  std::string(test.caption) != "fail");
        EXPECT_EQ(hp(foe), test.hp_left);
        EXPECT_EQ(caption(foe), test.caption);
    }
}

// The cap limits the size of the change, whichever way it goes: 42 becomes 30, first as damage
// from 500 to 470 and then as a cure back to 500.
TEST_F(Attack, IsCappedBothWaysAndKeepsAnOverfullStat) {
    gen[gen_word::damage_cap] = 30;
    strike({});
    EXPECT_EQ(hp(foe), 470);
    strike({}, {bit::cures});
    EXPECT_EQ(hp(foe), 500);
    EXPECT_EQ(caption(foe), "+30");

    // The foe now stands above its maximum of 1000. A cure without may_exceed_maximum adds
    // nothing, but it must not cut the surplus away either.
    hp(foe) = 1200;
    strike({}, {bit::cures});
    EXPECT_EQ(hp(foe), 1200);
    // The cap of 30 is still in force, so the sum would be 32790. Even with leave to exceed the
    // maximum, the stat stops at 32767, the largest signed 16-bit number.
    hp(foe) = 32760;
    strike({}, {bit::cures, bit::may_exceed_maximum});
    EXPECT_EQ(hp(foe), 32767);
}

// The three strikes build on each other: the first takes HP, the second takes MP, and the third
// deals again what the second took.
TEST_F(Attack, DrainsAndIsRemembered) {
    strike({}, {bit::drains});
    EXPECT_EQ(hp(hero), 100); // 60 + 42, cut to the maximum
    EXPECT_EQ(caption(hero), "+42");
    EXPECT_EQ(battle->combatants[hero].harm.colour, 12);

    // The damage goes to MP, so the foe's HP stays at the 458 that the first strike left. The foe
    // has just 40 MP to lose, and the hero's 10 + 40 is cut to its maximum of 20.
    strike({}, {bit::drains, bit::hits_mp_for_hp});
    EXPECT_EQ(hp(foe), 458);
    EXPECT_EQ(current(foe, stat_id::mp), 0);
    EXPECT_EQ(current(hero, stat_id::mp), 20);
    EXPECT_EQ(battle->combatants[foe].last_attacker, hero);

    // What was really taken counts: 40 MP, not 42.
    strike({{word::base_stat, base_stat::last_damage_dealt},
            {word::damage_formula, damage_formula::undefended}});
    // 458 - 40. Had the calculated 42 been remembered instead, 416 would be left.
    EXPECT_EQ(hp(foe), 418);
}

// A status is a stat that counts down from 1000, so an attack causes one by aiming its damage at
// that stat.
TEST_F(Attack, CausesFailsOnAndCuresStatuses) {
    // The status bits of an attack are numbered from poison, while stat_id counts through all
    // stats, hence the subtraction.
    constexpr int stun = stat_id::stun - stat_id::poison;
    const Words stunning = {{word::target_stat, stat_id::stun}};
    // The first strike finds the foe not stunned and takes 42 from 1000. The second finds 958,
    // counts that as stunned, and fails without lowering it further.
    EXPECT_TRUE(strike(stunning, {}, {attack_more_bit::fails_on_status + stun}));
    EXPECT_FALSE(strike(stunning, {}, {attack_more_bit::fails_on_status + stun}));
    EXPECT_EQ(current(foe, stat_id::stun), 958);

    current(foe, stat_id::dodge) = 30000; // an attack without damage cannot miss
    EXPECT_TRUE(strike({{word::damage_formula, damage_formula::none},
                        {word::aim_formula, aim_formula::full_dodge}},
                       {}, {attack_more_bit::cures_status + stun}));
    // The cure puts the stat back to its full 1000 rather than adding an amount to it. HP is
    // untouched throughout, since the first attack was aimed at stun and this one has no damage.
    EXPECT_EQ(current(foe, stat_id::stun), 1000);
    EXPECT_EQ(hp(foe), 500);
}

// With aim 0 the attacker rolls 0. A dodge that scales to 1 or more can roll above that.
TEST_F(Attack, MissesByTheShareOfDodgeThatItsFormulaCounts) {
    // Magic is zeroed along with aim, because the magic formula sets the attacker's magic against
    // the foe's magic defence.
    current(hero, stat_id::aim) = current(hero, stat_id::magic) = 0;
    // Strikes up to 50 times and stops at the first failure. It answers true just when that
    // failure was a miss, so an attack that fails for another reason is not mistaken for one.
    const auto ever_misses = [&](int formula, int stat, int value) {
        // Both are cleared first, so that the one stat set on the next line is the whole defence
        // and nothing from an earlier call counts.
        current(foe, stat_id::dodge) = current(foe, stat_id::magic_defence) = 0;
        current(foe, stat) = value;
        for (int i = 0; i < 50; ++i) {
            if (!strike({{word::aim_formula, formula}}))
                return caption(foe) == "miss";
        }
        return false;
    };
    // Pairs each formula with the smallest dodge that can cause a miss. A quarter of 3 is 0.75,
    // which rounds to 1, while a quarter of 2 is 0.5, which rounds to the even 0. Half of 2 is 1,
    // but half of 1 is again 0.5 and so 0. The formula 77 stands for no formula and behaves like
    // the quarter.
    for (const auto [formula, least_dodge] : {std::array{aim_formula::quarter_dodge, 3},
                                              {aim_formula::half_dodge, 2},
                                              {aim_formula::full_dodge, 1},
                                              {77, 3}}) {
        EXPECT_FALSE(ever_misses(formula, stat_id::dodge, least_dodge - 1)) << formula;
        EXPECT_TRUE(ever_misses(formula, stat_id::dodge, least_dodge)) << formula;
    }
    // The last three lines show which stat counts: dodge has no say in the first two formulas
    // however high it is, while a single point of magic defence is enough for the magic one.
    EXPECT_FALSE(ever_misses(aim_formula::never_misses, stat_id::dodge, 9999));
    EXPECT_FALSE(ever_misses(aim_formula::magic, stat_id::dodge, 9999));
    EXPECT_TRUE(ever_misses(aim_formula::magic, stat_id::magic_defence, 1));
}

// 42 / 100 is held a little below 0.42, so three quarters of it fall short of 31.5: 42 - 31 ..
// 42 + 31 - 1.
TEST_F(Attack, SpreadsAimByThreeQuartersOfTheHundredth) {
    std::set<int> rolls;
    // Enough draws for all 62 possible values to turn up.
    for (int i = 0; i < 3000; ++i)
        rolls.insert(random_within_percent(42, 75));
    // A set is sorted, so its ends are the lowest and highest roll. With 62 different values from
    // 11 to 72, there is no gap between them.
    EXPECT_EQ(*rolls.begin(), 11);
    EXPECT_EQ(*rolls.rbegin(), 72);
    EXPECT_EQ(rolls.size(), 62U);
}

// Makes by hand the draws that an attack should make, then lets a real attack start from the same
// seed. Any change to their order or number alters the shown damage or the draw that follows.
TEST_F(Attack, DrawsAimThenDodgeThenBaseThenSpread) {
    random_seed(3);
    // These two stand for the rolls of aim and dodge, whose values do not matter here but which
    // move the generator on.
    random_fraction();
    random_fraction();
    // The base is drawn first, as the argument, and the spread of 20 percent around it second,
    // inside the call.
    const int expected = random_within_percent(random_below(999), 20);
    const double next_draw = random_fraction();

    random_seed(3);
    // Built without `strike`, which would switch off the very spread that is to be drawn. Leaving
    // out the defence makes the caption the spread base itself.
    const AttackDef wild =
        make_attack("Wild", {{word::base_stat, base_stat::random},
                             {word::damage_formula, damage_formula::undefended}});
    resolve_attack(*battle, hero, foe, wild, 1);
    EXPECT_EQ(caption(foe), std::to_string(expected));
    // Equal just if the attack used up as many draws as were made by hand above.
    EXPECT_EQ(random_fraction(), next_draw);
}

TEST_F(Attack, IsUsableOnlyWhenItCanBePaidFor) {
    const auto usable = [&](int user, Words words, Bits more_bits = {}) {
        return attack_is_usable(*battle, make_attack("", words, {}, more_bits), user);
    };
    // The hero has 10 MP: a cost of exactly that is paid, one more is refused.
    EXPECT_TRUE(usable(hero, {{word::mp_cost, 10}}));
    EXPECT_FALSE(usable(hero, {{word::mp_cost, 11}}));
    // A focus of 50 halves the cost, so 20 comes down to the 10 MP that the hero has.
    current(hero, stat_id::focus) = 50;
    EXPECT_TRUE(usable(hero, {{word::mp_cost, 20}}));

    add_inventory_items(1, 3);
    // Item costs are pairs of words, an item number and an amount. Offsets 4 and 5 are the third
    // pair, so the check has to look past two empty ones.
    EXPECT_TRUE(usable(hero, {{word::item_costs + 4, 1}, {word::item_costs + 5, 3}}));
    EXPECT_FALSE(usable(hero, {{word::item_costs + 4, 1}, {word::item_costs + 5, 4}}));
    // The same cost of four, which the party cannot pay, does not hold an enemy back.
    EXPECT_TRUE(usable(foe, {{word::item_costs + 4, 1}, {word::item_costs + 5, 4}}));

    // At 999 the hero already counts as muted. That bars attacks marked as mutable_spell and
    // leaves the plain one usable.
    current(hero, stat_id::mute) = 999;
    EXPECT_TRUE(usable(hero, {}));
    EXPECT_FALSE(usable(hero, {}, {attack_more_bit::mutable_spell}));

    // One use is left at the first spell level and none at the second. The last argument below
    // picks the level, counted from 0, and the attack itself needs no cost in its words.
    level_mp[hero] = {1, 0};
    EXPECT_TRUE(attack_is_usable(*battle, {}, hero, SpellListType::level_mp, 0));
    EXPECT_FALSE(attack_is_usable(*battle, {}, hero, SpellListType::level_mp, 1));
}

// Heroes in slots 0..2, the last of them fallen. Enemies in slots 4..7, top to bottom; heroes
// cannot target slot 7.
class Targets : public BattleFixture {
protected:
    // Friend fills two slots, so that one can fall while an ally still stands. The fall comes
    // after the battle is entered: the hero takes part in it, and is then given 0 HP and hidden.
    Targets() {
        game.heroes[1] = game.heroes[2] = make_hero("Friend");
        game.enemies[1] = make_enemy("Ghost", {}, {enemy_bit::no_hero_target});
        game.formations[0] = make_formation({0, 0, 0, 1});
        enter_still_battle();
        hp(2) = 0;
        battle->sprites[2].visible = false;
    }

    // Leaves the choice to aim_automatically, as for a combatant without a menu, and returns a
    // copy of the targets it stored.
    std::vector<int> aim(int attacker, Words words, Bits bits = {}) {
        aim_automatically(*battle, attacker, make_attack("", words, bits));
        return battle->combatants[attacker].targets;
    }

    // Asks for everyone in the class, which shows whom the class admits before any preference
    // narrows it down.
    std::vector<int> all_of_class(int attacker, int aimed_at, Bits bits = {}) {
        return aim(attacker,
                   {{word::target_class, aimed_at}, {word::target_setting, target_setting::all}},
                   bits);
    }
};

TEST_F(Targets, ComeFromTheAttacksClass) {
    // These three strikes supply the history that some classes read. Hero 0 stores 5 and then
    // strikes 6 as well, so its earlier targets are 5 and 6 but its stored target is 5. Hero 1
    // strikes 5 last, which makes it the last attacker of 5, while both heroes are among its
    // attackers.
    resolve_attack(*battle, 0, 5, make_attack("", {}, {bit::stores_target}), 1);
    resolve_attack(*battle, 0, 6, make_attack("", {}, {bit::only_shows_damage}), 1);
    resolve_attack(*battle, 1, 5, make_attack(""), 1);

    struct Case {
        int aimed_at;
        std::vector<int> for_hero_0, for_enemy_5;
    };
    // Slot 7 appears for enemy 5 but not for hero 0, and fallen slot 2 just in the two classes
    // that ask for the fallen. The class 11 names nothing and yields no target.
    for (const Case& test : {Case{target_class::opponents, {4, 5, 6}, {0, 1}},
                             {target_class::allies, {0, 1}, {4, 5, 6, 7}},
                             {target_class::self, {0}, {5}},
                             {target_class::everyone, {0, 1, 4, 5, 6}, {0, 1, 4, 5, 6, 7}},
                             {target_class::allies_fallen_too, {0, 1, 2}, {4, 5, 6, 7}},
                             {target_class::allies_but_self, {1}, {4, 6, 7}},
                             {target_class::last_attacker, {}, {1}},
                             {target_class::all_attackers, {}, {0, 1}},
                             {target_class::earlier_targets, {5, 6}, {}},
                             {target_class::stored_targets, {5}, {}},
                             {target_class::fallen_allies, {2}, {}},
                             {11, {}, {}}}) {
        EXPECT_EQ(all_of_class(0, test.aimed_at), test.for_hero_0) << test.aimed_at;
        EXPECT_EQ(all_of_class(5, test.aimed_at), test.for_enemy_5) << test.aimed_at;
    }
    // The added numbers count within each side: hero slot 1, and enemy 2, which is slot 4 + 2 = 6.
    // Out of 0, 1, 4, 5 and 6 that leaves 0, 4 and 5.
    EXPECT_THAT(all_of_class(0, target_class::everyone,
                             {bit::spares_hero_slot + 1, bit::spares_enemy_slot + 2}),
                ElementsAre(0, 4, 5));
}

TEST_F(Targets, ArePickedByPreference) {
    using namespace target_preference;
    // Slot 5 has the least HP and slot 6 the most, yet with a maximum of 100 slot 6 has the
    // smallest share, 20%. Strength and percentage therefore give different answers.
    hp(4) = 9;
    hp(5) = 6;
    hp(6) = 20;
    battle->stats[6].maximum[stat_id::hp] = 100;
    current(5, stat_id::magic) = 1;
    // The enemies' feet are at y 64, 100 and 136, and the hero's at 122.
    for (const auto [preference, stat_word, target] : {std::array{by_side, 0, 4},
                                                       {nearest, 0, 6},
                                                       {farthest, 0, 4},
                                                       {weakest, 0, 5},
                                                       {strongest, 0, 6},
                                                       {lowest_percentage, 0, 6},
                                                       {highest_percentage, 0, 4},
                                                       {strongest, stat_id::magic + 1, 5},
                                                       {lowest_percentage, stat_id::mp + 1, 4},
                                                       {weakest, 999, 4},
                                                       {99, 0, 4}}) {
        EXPECT_THAT(
            aim(0, {{word::target_preference, preference}, {word::preference_stat, stat_word}}),
            ElementsAre(target))
            << preference << " " << stat_word;
    }
    // Shares are exact, also where 10000 / maximum has no exact real value: each pair ties (at
    // 10000, 2000 and 5000), and the lower slot wins either way.
    struct Share {
        int current, maximum;
    };
    const auto set_share = [&](int slot, Share share) {
        hp(slot) = share.current;
        battle->stats[slot].maximum[stat_id::hp] = share.maximum;
    };
    // Hidden, slot 6 is no target, and slot 7 is closed to heroes, so just the pair under test
    // competes.
    battle->sprites[6].visible = false;
    for (const auto& [exact, inexact] : {std::pair{Share{50, 50}, Share{37, 37}},
                                         {Share{50, 50}, Share{74, 74}},
                                         {Share{50, 50}, Share{148, 148}},
                                         {Share{50, 50}, Share{296, 296}},
                                         {Share{50, 50}, Share{303, 303}},
                                         {Share{20, 100}, Share{7, 35}},
                                         {Share{1, 2}, Share{37, 74}}}) {
        // The swap lets both preferences catch an inexact share that comes out too low. In slot 5
        // it would win as the lowest, and in slot 4 it would lose as the highest; either way 5
        // would be picked instead of 4. For example, 7 of 35 has to equal 20 of 100.
        set_share(4, exact);
        set_share(5, inexact);
        EXPECT_THAT(aim(0, {{word::target_preference, lowest_percentage}}), ElementsAre(4))
            << inexact.current << "/" << inexact.maximum;
        set_share(4, inexact);
        set_share(5, exact);
        EXPECT_THAT(aim(0, {{word::target_preference, highest_percentage}}), ElementsAre(4))
            << inexact.current << "/" << inexact.maximum;
    }
    battle->sprites[6].visible = true;

    // A single pick among everyone goes to an enemy, not to the hero or a friend, though both have
    // lower slots.
    EXPECT_THAT(aim(1, {{word::target_class, target_class::everyone}}), ElementsAre(4));
    EXPECT_THAT(aim(4, {{word::target_class, target_class::fallen_allies}}), IsEmpty());
    EXPECT_EQ(slot_distance(*battle, 4, 6), 72);

    // With one_or_all, an automatic choice varies between a single hero and both. Fifty tries
    // gather the different outcomes, and fallen hero 2 is in none of them.
    std::set<std::vector<int>> picks;
    for (int i = 0; i < 50; ++i)
        picks.insert(aim(4, {{word::target_setting, target_setting::one_or_all}}));
    EXPECT_EQ(picks, (std::set<std::vector<int>>{{0}, {1}, {0, 1}}));
}

} // namespace
