// Actions played out tick by tick: their animations, side effects and costs, and the deaths, spawns
// and chains that follow; and the time between actions.
#include "battle/action_commands.h"
#include "battle/action_runner.h"
#include "battle/caption.h"
#include "battle/enemy_choice.h"
#include "battle/field.h"
#include "battle/hud.h"
#include "battle/meters.h"
#include "battle_fixture.h"
#include "engine/pages.h"
#include "engine/stacks.h"
#include "engine/ui_colors.h"
#include "gamedata/general.h"
#include "platform/clock.h"
#include "platform/scripted/speaker.h"
#include "rules/inventory.h"
#include "rules/tags.h"
#include "support/files.h"

namespace {

namespace word = attack_word;
namespace bit = attack_bit;

// Two heroes in slots 0 and 1 face two enemies of the first kind in slots 4 and 5. A test first
// changes the game data, then enters the battle. There act plays an action out, while start_action
// leaves the ticking to the test.
class Action : public BattleFixture {
protected:
    Action() {
        game.heroes[1] = make_hero("Friend");
        game.formations[0] = make_formation({0, 0});
    }

    // Takes 10 HP when a hero uses it and 5 when an enemy does, in one tick unless told otherwise.
    int add_attack(Words words = {}, Bits bits = {}, Bits more_bits = {}) {
        AttackDef attack = make_attack("Quick",
                                       {{word::effect_pattern, effect_pattern::none},
                                        {word::attacker_animation, attacker_animation::none}},
                                       bits, more_bits);
        // The caller's words go in after the defaults and so win over them. Without the random
        // spread the damage is exact.
        builder::put_words(attack, words);
        setbit(attack, word::bits, bit::no_random_spread, true);
        // The number returned counts from zero, while the words and queues that name an attack
        // hold it plus one.
        return game.attacks.add(attack);
    }

    // An entry holds the enemy's number plus one, and 0 for an empty place, so the formation {0,
    // 0} reads 1, 1 and then zeros.
    std::vector<int> formation_entries() {
        std::vector<int> entries;
        for (int entry = 0; entry < formation_entry_count; ++entry)
            entries.push_back(battle->formation[formation_word::enemy(entry)]);
        return entries;
    }
};

class EveryAnimation : public Action, public testing::WithParamInterface<int> {};

// Plays one effect pattern with every attacker animation, then checks that sprites, value stack
// and caches are as they were.
TEST_P(EveryAnimation, RunsToItsEndAndLeavesNothingBehind) {
    std::vector<int> attacks;
    // Goes one past either end, to -1 and blink + 1, and gives the picture cycle the same values,
    // so numbers outside the list must run through as well.
    for (int animation = -1; animation <= attacker_animation::blink + 1; ++animation)
        attacks.push_back(add_attack({{word::effect_pattern, GetParam()},
                                      {word::attacker_animation, animation},
                                      {word::picture_cycle, animation}}));
    open_game();
    // Lies under the battle's own values. It must be all that is left after each action, as 2
    // bytes, and come off unchanged at the end.
    valuestackpush16(1234);
    // Counted before the battle is entered, so that equal counts after leaving it show that every
    // picture and palette taken was given back.
    const int frame_users = framecacheusage().users;
    const int palette_users = spritepalettecacheusage().users;
    enter_battle(*battle, 0);

    for (const int attack : attacks) {
        for (const std::vector<int>& targets : {std::vector{4}, {4, 5}, {0}, {0, 1}}) {
            SCOPED_TRACE(testing::Message() << "attack " << attack << " on " << targets.back());
            for (const int slot : {0, 1, 4, 5}) {
                // Set back before each action, since the last one may have changed them and the
                // expected HP counts from 100.
                hp(slot) = 100;
                current(slot, stat_id::speed) = battle->sprites[slot].z = 0;
                battle->sprites[slot].visible = true; // a leap leaves its attacker in the sky
            }
            // The attacker stands on the other side from its targets: hero 0 takes 10 and leaves
            // 90, enemy 4 takes 5 and leaves 95.
            const int attacker = is_hero_slot(targets[0]) ? 4 : 0;
            act(attacker, attack, targets);

            for (const int target : targets)
                EXPECT_EQ(hp(target), attacker == 0 ? 90 : 95);
            EXPECT_EQ(battle->sprites[attacker].x, battle->sprites[attacker].home_x);
            for (int slot = first_effect_slot; slot < battle_sprite_count; ++slot)
                EXPECT_FALSE(battle->sprites[slot].visible) << slot;
            EXPECT_EQ(valuestacksize(), 2);
        }
    }
    leave_battle(*battle);
    EXPECT_EQ(valuestackpop16(), 1234);
    EXPECT_EQ(framecacheusage().users, frame_users);
    EXPECT_EQ(spritepalettecacheusage().users, palette_users);
    EXPECT_THAT(log_lines(), IsEmpty());
}

// Range leaves out its end, so the + 1 brings in none, the last pattern.
INSTANTIATE_TEST_SUITE_P(Pattern, EveryAnimation, testing::Range(0, effect_pattern::none + 1));

// From the hero at (240, 82) to the effect's place over the enemy, (80, 16).
TEST_F(Action, EffectsKeepTheirTimesAndPaths) {
    using namespace effect_pattern;
    // hit_tick is the first tick on which the target has lost HP, and last_tick the one that ends
    // the action. effect_at_hit holds x, y and z.
    struct Case {
        int pattern, hit_tick, last_tick;
        std::array<int, 3> effect_at_hit;
    };
    const Case cases[] = {
        {on_target, 3, 8, {80, 16, 0}},         {to_target, 9, 15, {82, 16, 0}},
        {from_target, 9, 15, {188, 82, 0}},     {falling, 6, 11, {80, 16, 120}},
        {circling, 9, 15, {80, 14, 0}},         {volley, 28, 38, {-64, 16, 0}},
        {target_to_target, 6, 14, {80, 17, 0}}, {from_the_sky, 9, 15, {80, 16, 126}},
        {sweeping, 9, 19, {54, 16, 0}},
    };
    // The number that the first of the new attacks will get. The others follow in order, so the
    // loop over the cases can count up with them.
    int attack = game.attacks.size();
    for (const Case& test : cases)
        add_attack({{word::effect_pattern, test.pattern}});
    enter_still_battle();

    for (const Case& test : cases) {
        SCOPED_TRACE(test.pattern);
        BattleSprite& effect = battle->sprites[first_effect_slot];
        effect.z_motion = {}; // a long fall and a target's last step back outlast their action
        battle->sprites[4].x = 80;
        hp(4) = 100;
        start_action(0, attack++, {4});
        // For on_target, HP is full on ticks 1 and 2 and lower from tick 3 on; the action is under
        // way up to tick 7 and over at 8.
        for (int tick = 1; tick <= test.last_tick; ++tick) {
            battle_tick(*battle);
            EXPECT_EQ(hp(4) < 100, tick >= test.hit_tick) << tick;
            EXPECT_EQ(action_under_way(*battle), tick < test.last_tick) << tick;
            if (tick == test.hit_tick) {
                EXPECT_EQ((std::array{effect.x, effect.y, effect.z}), test.effect_at_hit);
            }
        }
    }
}

TEST_F(Action, AHeroStepsForwardAndSwingsTheWeaponByItsHandle) {
    game.heroes[0].hand_points = {{{10, 20}, {3, 25}}};
    constexpr int handle = item_word::handle_points;
    // The first pair of handle points belongs to the weapon's second picture: frame 1 is held at
    // (1, 2) and frame 0 at (6, 9).
    builder::put_words(game.items[0],
                       {{handle, 1}, {handle + 1, 2}, {handle + 2, 6}, {handle + 3, 9}});
    enter_still_battle();
    // Ticks add up over the calls, so the second check looks at tick 12, not 3.
    const auto after = [&](int ticks) {
        while (ticks-- > 0)
            battle_tick(*battle);
        const BattleSprite& weapon = battle->sprites[weapon_sprite];
        return std::array{battle->sprites[0].frame, weapon.frame, weapon.x, weapon.y};
    };
    start_action(0, 0, {4});
    // The hero has stepped from 240 to 220. The weapon lies at the hero's place plus the hand
    // point less the handle: 220 + 10 - 6 = 224 across and 82 + 20 - 9 = 93 down.
    EXPECT_THAT(after(9), ElementsAre(hero_pose::arm_raised, 0, 220 + 10 - 6, 82 + 20 - 9));
    EXPECT_THAT(after(3), ElementsAre(hero_pose::striking, 1, 220 + 3 - 1, 82 + 25 - 2));
}

TEST_F(Action, SurvivesAnyNumberOfHitsAndAnUnknownPattern) {
    // The defence is the target's own HP, named as the stat plus one. It is so high that each hit
    // takes just 1, and 20000 hits bring 30000 down to 10000.
    const int flurry = add_attack({{word::hits, 20000}, {word::defence_stat, stat_id::hp + 1}});
    const int unknown = add_attack({{word::effect_pattern, 11}, {word::mp_cost, 5}});
    open_game();
    valuestackpush16(5);
    enter_battle(*battle, 0);

    hp(4) = 30000;
    // An unknown pattern is over in one tick and is not paid for: MP stays at 20 in spite of the
    // cost of 5.
    EXPECT_EQ(act(0, unknown, {4}), 1);
    EXPECT_EQ(current(0, stat_id::mp), 20);
    act(0, flurry, {4});
    EXPECT_EQ(hp(4), 10000);

    // HP beyond 16 bits and the largest possible count of extra hits. What matters is that the
    // action ends and leaves just the value pushed above.
    hp(4) = 32767 + 100;
    current(0, stat_id::extra_hits) = INT32_MAX;
    act(0, flurry, {4});
    EXPECT_EQ(valuestacksize(), 2);
}

TEST_F(Action, PassesOverOpcodesThatNoListHolds) {
    enter_still_battle();
    // The action script lies on the value stack and is read from the top, so the list is turned
    // round before it runs. The unknown opcodes come first, and the hide and the end behind them
    // must still be reached.
    for (const int opcode : {1, 4, 12, 99})
        valuestackpush16(opcode);
    emit_hide(4);
    emit_end();
    reverse_action_script();
    // No start_action here, so the attack and the running phase are set by hand.
    battle->action.current_attack = 0;
    battle->action.phase = ActionPhase::running;

    run_action_script(*battle);
    EXPECT_FALSE(action_under_way(*battle));
    EXPECT_FALSE(battle->sprites[4].visible);
    EXPECT_EQ(battle->sprites[4].x_motion.ticks, 0);
    EXPECT_EQ(valuestacksize(), battle_stack_base);
}

TEST_F(Action, IsPaidForOnceAndSetsItsTags) {
    game.items[1] = make_item("Coal");
    game.items[2] = make_item("Ash");
    // An item cost is a pair, the item's number plus one and a count. A negative cost is a gain,
    // and a negative tag is one to clear.
    const int costly = add_attack({{word::hits, 2},
                                   {word::mp_cost, 6},
                                   {word::hp_cost, 7},
                                   {word::money_cost, -5},
                                   {word::item_costs, 2},
                                   {word::item_costs + 1, 2},
                                   {word::item_costs + 2, 3},
                                   {word::item_costs + 3, -1},
                                   {word::tag_effects, 20}, // on a kill
                                   {word::tag_effects + 1, 4},
                                   {word::tag_effects + 3, -21}, // on a hit, once tag 20 is set
                                   {word::tag_effects + 4, 2},
                                   {word::tag_effects + 5, 20}});
    enter_still_battle();
    add_inventory_items(2, 5);
    set_tag(21, true);
    // Two hits of 10 leave both enemies with 10 HP, so nobody dies, tag 20 stays off and tag 21 is
    // not cleared yet.
    hp(4) = hp(5) = 30;

    act(0, costly, {4, 5});
    // Two hits on two targets, but one payment: 20 - 6 MP, 100 - 7 HP, 5 - 2 of item 2, and one
    // more of item 3.
    EXPECT_EQ(current(0, stat_id::mp), 14);
    EXPECT_EQ(hp(0), 93);
    EXPECT_EQ(gold, 5);
    EXPECT_EQ(battle->combatants[0].harm.text, "-5$+");
    EXPECT_EQ(count_item(2), 3);
    EXPECT_EQ(count_item(3), 1);
    EXPECT_FALSE(tag_is_set(20));
    EXPECT_TRUE(tag_is_set(21));

    // The cost of 7 takes the hero's last HP, yet its attack goes on. The enemy's remaining 10 HP
    // go, the kill sets tag 20, and that lets the clearing of tag 21 through.
    hp(0) = 7;
    act(0, costly, {4});
    EXPECT_TRUE(tag_is_set(20));
    EXPECT_FALSE(tag_is_set(21));
    EXPECT_GT(battle->sprites[0].dissolve, 0); // lies where it fell
}

TEST_F(Action, StealsAsOftenAsTheEnemyAllows) {
    game.items[1] = make_item("Bomb", {{item_word::battle_attack, 1}});
    // Item 1 here is item 2 for count_item, which counts from one. A chance of 100 makes the theft
    // certain.
    game.enemies[0] = make_enemy(
        "Mule", {{enemy_word::steal_rare_item, 1}, {enemy_word::steal_rare_chance, 100}});
    game.enemies[1] = make_enemy("Miser");
    game.formations[0] = make_formation({0, 1});
    const int steal = add_attack(
        {{word::damage_formula, damage_formula::none}, {word::caption_time, -1}}, {bit::steals});
    enter_still_battle();

    act(0, steal, {4});
    EXPECT_EQ(battle_caption.text, "Stole Bomb");
    // The stolen item can be used in the same battle, so the menu's list must take it in at once.
    EXPECT_EQ(battle->menu.usable_items.count(), 1u);
    EXPECT_EQ(count_item(2), 1);
    // The rare item can be taken once: a second theft leaves the count at 1. An enemy with no
    // theft set up answers with a different caption.
    act(0, steal, {4});
    EXPECT_EQ(count_item(2), 1);
    EXPECT_EQ(battle_caption.text, "Has Nothing");
    act(0, steal, {5});
    EXPECT_EQ(battle_caption.text, "Cannot Steal ");
}

TEST_F(Action, AChainGoesOnToANewTargetByTheRunningAttacksOwnAim) {
    const int second = add_attack();
    const int first = add_attack({{word::chain_attack, second + 1},
                                  {word::chain_chance, 100},
                                  {word::target_preference, target_preference::strongest}});
    const int unlucky = add_attack({{word::chain_attack, second + 1},
                                    {word::chain_chance, 100},
                                    {word::aim_formula, aim_formula::full_dodge}},
                                   {}, {attack_more_bit::chains_only_on_hit});
    enter_still_battle();
    hp(0) = 5;
    // The 5 damage kills hero 0, so the chained attack has to find hero 1 instead. Two attacks of
    // one tick each make 2.
    EXPECT_EQ(act(4, first, {0}), 2);
    EXPECT_EQ(hp(0), 0);
    EXPECT_EQ(hp(1), 95);

    // So high a dodge makes the attack miss, and a chain that needs a hit then does not start: HP
    // stays where the first chain left it.
    current(1, stat_id::dodge) = 10000;
    act(4, unlucky, {1});
    EXPECT_EQ(hp(1), 95);
}

TEST_F(Action, AChainBuiltWhileThePartyRunsIsThrownAway) {
    const int smoke = add_attack({{word::chain_attack, 1}, {word::chain_chance, 100}},
                                 {bit::makes_party_run, bit::only_shows_damage});
    enter_still_battle();
    start_action(0, smoke, {4});
    int ticks = 0;
    // The limit of 100 keeps a battle that does not end from hanging the test.
    while (battle_tick(*battle) && ticks < 100)
        ++ticks;
    EXPECT_EQ(ticks, 10);
    // The hero has run 6 pixels on each of nine ticks, from 240 to 294. The enemy keeps its 10 HP
    // because the attack only shows its damage.
    EXPECT_EQ(battle->sprites[0].x, 240 + 9 * 6);
    EXPECT_EQ(hp(4), 10);
    EXPECT_FALSE(leave_battle(*battle));
    EXPECT_EQ(valuestacksize(), 0);
}

TEST_F(Action, WaitingAttacksAreAimedAnewOrCancelled) {
    const int jolt = add_attack({}, {}, {attack_more_bit::cancels_target_action});
    const int steady = add_attack({}, {}, {attack_more_bit::cannot_be_cancelled});
    enter_still_battle();
    Combatant& waiting = battle->combatants[1];
    waiting.queued_attack = steady + 1;
    // Long enough to keep the queued attack waiting while the others act.
    waiting.action_delay = 500;
    waiting.targets = {4};

    // The 10 damage kills enemy 4, and the friend's attack turns to enemy 5, the one left.
    act(0, jolt, {4});
    EXPECT_THAT(waiting.targets, ElementsAre(5));
    waiting.targets.clear(); // an attack that found no target has lost none, and gets no new one
    act(5, jolt, {1});
    EXPECT_THAT(waiting.targets, IsEmpty());
    EXPECT_EQ(waiting.queued_attack, steady + 1);
    // The same hit now meets an attack without that protection. A queue of 0 means that no attack
    // is waiting.
    waiting.queued_attack = jolt + 1;
    act(5, jolt, {1});
    EXPECT_EQ(waiting.queued_attack, 0);
}

TEST_F(Action, EnemiesSpawnIntoCleanSlots) {
    constexpr int ice = 1;
    game.sounds[3];
    game.enemies[0] = make_enemy("Coward", {{enemy_word::death_sound, 4}}, {enemy_bit::runs_off});
    // Spawns and sounds are named by number plus one: 3 is the Bee, 1 the Coward, and the Coward's
    // death sound 4 is sound 3. The words for the elements follow the one for a plain hit.
    game.enemies[1] = make_enemy("Hive", {{enemy_stat(stat_id::hp), 20},
                                          {enemy_word::spawn_on_plain_hit + 1 + ice, 3},
                                          {enemy_word::spawn_on_death, 1},
                                          {enemy_word::spawn_count, 2}});
    game.enemies[2] = make_enemy("Bee", {{enemy_word::picture_size, 2}});
    game.formations[0] = make_formation({0, 1});
    const int plain = add_attack();
    const int frost = add_attack({}, {bit::element + ice});
    enter_still_battle();

    act(0, plain, {4});
    EXPECT_THAT(platform::scripted::speaker.sounds_played, ElementsAre(testing::HasSubstr("sfx3")));
    EXPECT_EQ(battle->sprites[4].x, 70); // on its way out
    const int frame_users = framecacheusage().users;

    // Leaves the Hive 10 of its 20 HP and brings two Bees into the first free places: the one the
    // Coward left and the third.
    act(0, frost, {5});
    EXPECT_THAT(formation_entries(), ElementsAre(3, 2, 3, 0, 0, 0, 0, 0));
    // Two Bees have come but the count rises by one, as the Coward's picture was given back.
    EXPECT_EQ(framecacheusage().users, frame_users + 1);
    EXPECT_EQ(battle->sprites[4].w, 80);
    // The Bee in the reused slot must not inherit the Coward's flight.
    EXPECT_FALSE(battle->sprites[4].runs_off || battle->sprites[4].mirrored);

    // Both Bees and the Hive die, but the Hive's death brings two Cowards, so the battle is not
    // won yet.
    act(0, plain, {4, 5, 6});
    EXPECT_THAT(formation_entries(), ElementsAre(0, 0, 0, 0, 0, 0, 1, 1));
    EXPECT_EQ(battle->outcome, BattleOutcome::undecided);
}

TEST_F(Action, MinionsFallWithTheirBossAndOnlookersNeedNot) {
    game.enemies[0] = make_enemy("Boss", {{enemy_word::gold, 100}}, {enemy_bit::boss});
    game.enemies[1] = make_enemy("Minion", {{enemy_word::gold, 3}}, {enemy_bit::dies_without_boss});
    game.enemies[2] = make_enemy("Tree", {{enemy_word::gold, 50}}, {enemy_bit::no_hero_target});
    game.formations[0] = make_formation({0, 1, 1, 2});
    game.sounds[0];
    game.general[gen_word::default_death_sound] = 1;
    const int banish = add_attack({}, {bit::erases_rewards});
    enter_still_battle();
    // The boss's 100 gold is erased by the attack, and the tree's 50 is not paid. The two minions
    // that fall with the boss give 3 each, which makes 6.
    act(0, banish, {4});
    EXPECT_EQ(battle->outcome, BattleOutcome::won);
    EXPECT_EQ(battle->victory.gold_total, 6);
    EXPECT_EQ(platform::scripted::speaker.sounds_played.size(), 1u); // not begun anew for each
}

TEST_F(Action, AnEnemyChoosesByItsPlight) {
    const int normal = add_attack() + 1;
    const int desperate = add_attack({{word::delay, 9}}) + 1;
    const int dear = add_attack({{word::mp_cost, 1}}) + 1;
    constexpr int list = enemy_word::attacks;
    // The desperate attacks start five places after the normal ones. The normal attack stands in
    // the fourth place, so the empty ones before it must be passed over.
    game.enemies[0] = make_enemy("Wolf", {{list + 3, normal},
                                          {list + 5, desperate},
                                          {enemy_word::spawn_when_alone, 2},
                                          {enemy_word::spawn_count, 32767}});
    game.enemies[1] = make_enemy("Mage", {{list, dear}});
    game.enemies[2] = make_enemy("Fool", {{list, dear}}, {enemy_bit::loses_turn_without_mp});
    game.formations[0] = make_formation({0, 1, 2});
    enter_still_battle();
    // Makes the enemy ready, lets it choose, and returns the attack it queued, plus one, and
    // whether it is still ready.
    const auto choice = [&](int slot) {
        Combatant& enemy = battle->combatants[slot];
        enemy.ready = true;
        battle->enemy_chooser = slot;
        choose_enemy_action(*battle);
        return std::pair{enemy.queued_attack, enemy.ready};
    };
    // Neither can pay the 1 MP. The Mage queues nothing and stays ready, while the Fool loses its
    // turn.
    EXPECT_EQ(choice(5), std::pair(0, true));
    EXPECT_EQ(choice(6), std::pair(0, false));
    // At 2 of its 10 HP the Wolf still takes its normal attack; at 1 it turns to the desperate
    // one.
    hp(4) = 2;
    EXPECT_EQ(choice(4), std::pair(normal, false));
    hp(4) = 1;
    // HP is set directly, so both keep their places in the formation although the Wolf now counts
    // as alone. Its spawns fill the five empty places and stop there, for all the count of 32767.
    hp(5) = hp(6) = 0;
    EXPECT_EQ(choice(4), std::pair(desperate, false)); // it has no attacks for being alone
    EXPECT_EQ(battle->combatants[4].action_delay, 9);
    EXPECT_THAT(formation_entries(), ElementsAre(1, 2, 3, 2, 2, 2, 2, 2));
}

TEST_F(Action, HeroesEnterWithTheirHpBarsAndPoses) {
    open_game();
    // Changed after the game is opened but before the battle is entered, since entering sets the
    // bars and poses from these values.
    hero_stats[0].maximum[stat_id::hp] = 112;
    hero_stats[0].current[stat_id::hp] = 77; // 88 / 112 rounds up, so 60.5 becomes a little more
    hero_stats[1].current[stat_id::hp] = 0;
    enter_battle(*battle, 0);
    EXPECT_EQ(battle->heroes[0].hp_bar, 61);
    EXPECT_EQ(battle->heroes[1].hp_bar, 0);
    EXPECT_EQ(battle->sprites[1].frame, hero_pose::fallen);
}

// A meter of 385 is 50 pixels wide; a full HP bar glides from 88 to 87, flashing on the way.
TEST_F(Action, StatusLinesShowTheMeterAndTheHpBar) {
    open_game();
    hero_stats[0].current[stat_id::hp] = hero_stats[0].maximum[stat_id::hp] = 100;
    enter_battle(*battle, 0);
    for (const int colour : {ui::meter_filling, ui::meter_full, ui::hp_bar, ui::hp_bar + 1})
        ui_colors[colour] = 200 + colour; // none of the boxes'
    // Row 5 runs through both bars: the meter starts at x 2 and the HP bar at x 137.
    const auto at = [](int x) { return page_buffers[draw_page][5 * page_width + x]; };
    const auto draw = [&](int toggle) {
        // Covers the last drawing, so that a pixel beyond a bar cannot keep its old colour.
        pagecopy(battle_backdrop_page, draw_page);
        battle->frame_toggle = toggle;
        draw_battle_hud(*battle);
    };
    Combatant& hero = battle->combatants[0];
    hero.ready_meter = 385;

    draw(1);
    // A bar of 87 covers 137 to 223, so 137 + 86 is its last pixel. It has just moved, and so
    // shows the second colour on this toggle.
    EXPECT_EQ(battle->heroes[0].hp_bar, 87);
    EXPECT_EQ(at(137 + 86), ui_colors[ui::hp_bar + 1]);
    EXPECT_NE(at(137 + 87), ui_colors[ui::hp_bar + 1]);
    EXPECT_EQ(at(2 + 49), ui_colors[ui::meter_filling]);
    EXPECT_NE(at(2 + 50), ui_colors[ui::meter_filling]);

    hero.ready = true;
    // The toggle is the same as before, but the bar has arrived and keeps its plain colour.
    draw(1);
    EXPECT_EQ(at(137 + 86), ui_colors[ui::hp_bar]);
    EXPECT_EQ(at(2 + 49), ui_colors[ui::meter_full]);

    hero.queued_attack = 1; // a hero who waits for its action shows a full meter, not ready
    draw(0);
    // The 130th pixel is coloured although ready_meter is still 385: the queued attack alone fills
    // the line.
    EXPECT_EQ(at(2 + 129), ui_colors[ui::meter_filling]);
}

// The bar aims at floor(87 × HP / maximum HP), exactly: a full bar is 87 wide whatever the maximum,
// also where 87 / maximum has no exact real value.
TEST_F(Action, AnHpBarSettlesOnItsExactShareOfTheWidth) {
    open_game();
    enter_battle(*battle, 0);
    ui_colors[ui::hp_bar] = 211;
    ui_colors[ui::hp_bar + 1] = 212;
    struct Case {
        int current, maximum, width;
    };
    for (const Case test : {Case{100, 100, 87},
                            {41, 41, 87},
                            {43, 43, 87},
                            {82, 82, 87},
                            {86, 86, 87},
                            {163, 163, 87},
                            {9999, 9999, 87},
                            {19, 57, 29}, // a third of 87
                            {20, 41, 42}, // 42.4
                            {1, 2, 43},   // 43.5
                            {0, 0, 0},    // no maximum counts as 1
                            {1, -5, 87}}) {
        CombatantStats& stats = battle->stats[0];
        stats.current[stat_id::hp] = test.current;
        stats.maximum[stat_id::hp] = test.maximum;
        // A hundred draws leave time for a change of the full width. The last one has toggle 1, on
        // which a bar still on its way would show 212 instead of 211.
        for (int tick = 0; tick < 100; ++tick) {
            pagecopy(battle_backdrop_page, draw_page);
            battle->frame_toggle = tick % 2;
            draw_battle_hud(*battle);
        }
        EXPECT_EQ(battle->heroes[0].hp_bar, test.width) << test.current << "/" << test.maximum;
        if (test.width == 87) { // settled, so not flashing
            EXPECT_EQ(page_buffers[draw_page][5 * page_width + 137 + 86], 211)
                << test.current << "/" << test.maximum;
        }
    }
}

TEST_F(Action, StatusesWorkBetweenActions) {
    game.general[gen_word::damage_cap] = 1;
    enter_still_battle();
    current(0, stat_id::poison) = current(1, stat_id::regeneration) = 998; // too weak to spread
    hp(0) = 1;
    hp(1) = 50;
    battle->combatants[0].poison_acc = battle->combatants[1].regen_acc = 0;
    current(4, stat_id::stun) = 998;
    current(4, stat_id::speed) = 1000;
    // Starts the count of whole seconds here, for the stun below.
    battle->status_clock = platform::timer_seconds();

    for (int tick = 0; tick < 214; ++tick) // at 7 a tick, 1498 of 1500
        tick_ready_meters(*battle);
    // Neither status has worked yet: 1 + 50 HP. The 215th tick brings the accumulators to 1505,
    // past the mark, and both work at once.
    EXPECT_EQ(hp(0) + hp(1), 51);
    tick_ready_meters(*battle);
    EXPECT_EQ(hp(0), 0);
    // The poison takes its full 2 although the damage cap is 1 and the hero had 1 HP left; the
    // regeneration likewise heals 2, from 50 to 52.
    EXPECT_EQ(battle->combatants[0].harm.text, "2");
    EXPECT_EQ(current(0, stat_id::poison), 1000);
    EXPECT_EQ(hp(1), 52);

    // Stun recovers by one a second, from 998 to 1000. The enemy is held on both of these ticks
    // and gets ready on the next, with a speed of 1000 to fill its meter.
    for (int second = 0; second < 2; ++second) {
        platform::sleep_ms(1001);
        tick_ready_meters(*battle);
        EXPECT_FALSE(battle->combatants[4].ready);
    }
    tick_ready_meters(*battle);
    EXPECT_TRUE(battle->combatants[4].ready);
}

} // namespace
