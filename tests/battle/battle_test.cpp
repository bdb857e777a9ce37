// Whole battles, played with the keyboard and read from the screen.
#include "battle/battle.h"
#include "battle/field.h"
#include "battle_fixture.h"
#include "engine/stacks.h"
#include "engine/ui_colors.h"
#include "gamedata/play_state.h"
#include "gamedata/script_state.h"
#include "platform/scripted/speaker.h"
#include "rules/inventory.h"
#include "script/timers.h"
#include "support/files.h"
#include "support/stage.h"

namespace {

namespace word = attack_word;
namespace bit = attack_bit;
using platform::scripted::speaker;
using testing::Contains;
using testing::HasSubstr;

// The hero's menu reads Attack, Magic, Item. Attack takes 10 HP, and Fire 20 for 6 MP. The party
// has two potions, which heal 10.
class Battle : public BattleFixture {
protected:
    // The index in game.items. The inventory numbers items from 1, hence `potion + 1` wherever it
    // is filled or counted.
    static constexpr int potion = 1;

    // Fills in the game and starts nothing, so a test can still change any definition before it
    // calls `start`. Without the random spread the damage is exact, and the enemy's 30 HP last for
    // three plain attacks.
    Battle() {
        game.attacks[0] = make_attack("Attack", {}, {bit::no_random_spread});
        fire = game.attacks.add(make_attack("Fire",
                                            {{word::mp_cost, 6},
                                             {word::extra_damage_percent, 100},
                                             {word::target_setting, target_setting::one_or_all}},
                                            {bit::no_random_spread}));
        builder::set_description(game.attacks[fire], "Burns");
        heal = game.attacks.add(make_attack("Heal", {{word::target_class, target_class::allies}},
                                            {bit::cures, bit::no_random_spread}));
        game.items[potion] = make_item("Potion",
                                       {{item_word::battle_attack, heal + 1},
                                        {item_word::consumption, item_consumption::used_up}},
                                       "Tastes of mint");
        game.heroes[0].list_names[0] = "Magic";
        // The second number is the level at which the spell is learned, plus one: 1 means known
        // from level 0.
        game.heroes[0].spells[0][0] = {fire + 1, 1};
        game.enemies[0][enemy_stat(stat_id::hp)] = 30;
    }

    // `prepare` can change the party before the battle sees it.
    void start(const std::function<void()>& prepare = [] {}) {
        // The order matters: open_game forms the party, then come the potions and `prepare`, and
        // last the stage, whose script enters the battle with the party as it is by then.
        open_game();
        add_inventory_items(potion + 1, 2);
        prepare();
        // The whole battle runs inside the stage, while the test presses keys and looks at the
        // screen between frames. `won` is set after the last tick, so it means something once the
        // stage has finished.
        stage.emplace([this] {
            enter_battle(*battle, 0);
            while (battle_tick(*battle)) {
            }
            won = leave_battle(*battle);
        });
    }

    // Waits until the menu belongs to this hero. A failed ASSERT in a helper like this one ends
    // the helper but not the test that called it.
    void await_menu(int hero = 0) {
        ASSERT_TRUE(stage->until([&] { return battle->menu.hero == hero; }));
    }

    // Waits for the hero's turn, presses the keys, and lets the action play.
    void take_turn(std::initializer_list<int> keys) {
        await_menu();
        stage->tap(keys);
        // Waiting for the action to begin comes first. Without it the next wait could succeed at
        // once, before the chosen attack had started.
        ASSERT_TRUE(stage->until([&] { return action_under_way(*battle); }));
        ASSERT_TRUE(stage->until([&] { return !action_under_way(*battle); }));
    }

    // Waits for the text before pressing Enter, so that each press closes the screen it is meant
    // for.
    void dismiss(std::string_view text) {
        ASSERT_TRUE(stage->until_shown(text)) << text;
        stage->tap(key::enter);
    }

    int fire, heal;
    bool won = false;
    // Empty until `start`, because the game has to be filled in before the script may run.
    std::optional<Stage> stage;
};

// Four turns win the battle: a potion, Fire on all three enemies, and two plain attacks. Then the
// victory screens are read one by one, and the results are looked up in the party.
TEST_F(Battle, IsWonThroughTheThreeMenus) {
    game.heroes[0].spells[0][4] = {heal + 1, 3};
    // A party member who is down from the start, to show that the fallen gain no experience.
    game.heroes[1] = make_hero("Corpse");
    game.items[2] = make_item("Fang");
    game.items[3] = make_item("");
    builder::put_words(game.enemies[0], {{enemy_word::gold, 12},
                                         {enemy_word::experience, 40},
                                         {enemy_word::item, 2},
                                         {enemy_word::item_chance, 100}});
    game.enemies[1] =
        make_enemy("Gnat", {{enemy_word::rare_item, 3}, {enemy_word::rare_item_chance, 100}});
    game.formations[0] = make_formation({0, 0, 1}, {{formation_word::music, 1}});
    game.songs[1];
    game.general[gen_word::victory_music] = 2;
    // Without these two options the level-ups would refill the hero and hide whether HP and MP
    // were carried out of the battle: 55 + 10 = 65 HP and 20 - 6 = 14 MP.
    game.set_option(Option::no_hp_refill_on_level_up);
    game.set_option(Option::no_mp_refill_on_level_up);
    start([] {
        hero_stats[0].current[stat_id::hp] = 55;
        hero_stats[1].current[stat_id::hp] = 0;
    });

    // Up from Attack wraps round to Item. The three Enters open the list, choose the potion and
    // accept its target.
    take_turn({key::up, key::enter, key::enter, key::enter});
    EXPECT_TRUE(stage->shows("65/100"));
    take_turn({key::down, key::enter, key::enter, key::left, key::enter}); // Fire on them all
    // Fire has left the two 30 HP enemies with 10 each. Down moves the cursor from slot 4 to 5, so
    // this attack fells 5 and leaves 4 for the last turn.
    take_turn({key::enter, key::down, key::enter});
    EXPECT_EQ(hp(4), 10);
    EXPECT_EQ(hp(5), 0);
    take_turn({key::enter, key::enter});

    // Two enemies with 12 gold and 40 experience each; the Gnat adds an item but neither of these.
    ASSERT_TRUE(stage->until_shown("Found 24 Gold!"));
    dismiss("Gained 80 Exp!");
    dismiss("2 levels for Hero");
    dismiss("Hero learned Heal");
    ASSERT_TRUE(stage->until_shown("Found a"));
    stage->frames(5); // an item without a name is given once, however long it is shown
    stage->tap(key::enter);
    dismiss("Found 2 Fang");
    ASSERT_TRUE(stage->until_finished(5));

    EXPECT_TRUE(won);
    EXPECT_EQ(gold, 24);
    EXPECT_EQ(hero_stats[0].current[stat_id::hp], 65);
    EXPECT_EQ(hero_stats[0].current[stat_id::mp], 14);
    EXPECT_EQ(hero_stats[0].current[in_current::level], 2);
    // The two levels gained cost 30 and 41, which leaves 9 of the 80 towards the next.
    EXPECT_EQ(hero_exp[0].gathered, 80 - 30 - 41);
    EXPECT_EQ(hero_exp[1].gathered, 0);
    EXPECT_EQ(hero_spells[0][0][4], heal + 1);
    // One potion of two was drunk, both first enemies dropped a Fang, and the nameless item came
    // once. The inventory numbers are one above the indexes 2 and 3.
    EXPECT_EQ((std::array{count_item(potion + 1), count_item(3), count_item(4)}),
              (std::array{1, 2, 1}));
    EXPECT_THAT(speaker.songs_played, ElementsAre(HasSubstr("song0"), HasSubstr("song1")));
    EXPECT_THAT(log_lines(), IsEmpty());
}

// The hero is given no keys and so never strikes. An attack of 60 brings it from 100 HP to 40, and
// the second one to 0.
TEST_F(Battle, IsLostWhenTheLastHeroFalls) {
    builder::put_words(game.enemies[0],
                       {{enemy_word::attacks, 1}, {enemy_stat(stat_id::attack), 60}});
    start();
    ASSERT_TRUE(stage->until_shown("40/100"));
    ASSERT_TRUE(stage->until_finished());
    EXPECT_FALSE(won);
    EXPECT_TRUE(game_over_flag);
    EXPECT_EQ(hero_stats[0].current[stat_id::hp], 0);
    // Losing the battle must leave nothing behind on the script value stack.
    EXPECT_EQ(valuestacksize(), 0);
}

// Esc stays down throughout, while what forbids the flight changes: first an unescapable enemy,
// which is answered with a message, then a game option, and at last nothing.
TEST_F(Battle, IsFledByHoldingEscapeUnlessThatIsForbidden) {
    game.enemies[0] = make_enemy("Guard", {{enemy_word::gold, 5}}, {enemy_bit::unescapable});
    start();
    stage->press(key::escape);
    ASSERT_TRUE(stage->until_shown("CANNOT RUN!"));

    // Clearing the bits makes the guard an ordinary enemy, so that from here on the option alone
    // holds the party back.
    battle->combatants[4].bits = {};
    set_game_option(Option::no_running_away, true);
    stage->frames(100);
    // A mirrored hero has turned round to run. A hundred frames with Esc down must not bring that
    // about.
    EXPECT_FALSE(battle->sprites[0].mirrored);

    set_game_option(Option::no_running_away, false);
    ASSERT_TRUE(stage->until([&] { return battle->sprites[0].mirrored; }));
    ASSERT_TRUE(stage->until_finished());
    EXPECT_FALSE(won);
    EXPECT_FALSE(game_over_flag);
    EXPECT_EQ(gold, 0);
}

TEST_F(Battle, IsNotFledByHoldingEscapeOnTheVictoryScreens) {
    // With no HP from the start, the enemy leaves the battle won without a blow.
    game.enemies[0][enemy_stat(stat_id::hp)] = 0;
    // Seventeen finds of one potion keep the victory screens going for long enough that held Esc
    // could do harm. Together with the two from `start` they make 19, so hurrying through must not
    // lose one.
    start([this] { battle->victory.found_items.assign(17, {potion, 1}); });
    stage->press(key::escape);
    ASSERT_FALSE(stage->until([&] { return battle->sprites[0].mirrored; }));
    EXPECT_TRUE(won);
    EXPECT_EQ(count_item(potion + 1), 19);
}

// From the moment the last enemy falls, the party no longer runs away: not when Esc is held (the
// flight counter as though it had been held for a while) as the killing action ends or as the enemy
// fades, nor when the killing attack is one that makes the party run. Away from a standing enemy,
// either still flees. The enemy is so slow that every roll to escape succeeds. Enter is held
// through the victory, or Esc, which hurries through it as well.
//
// The blow that fells the last boss fells with it the minions that cannot live without one, so it
// too wins the battle. An enemy that calls another as it dies, or as it is hit, has not lost the
// battle yet: the party flees at once, and the one called never comes (or, called by the hit, comes
// too late to forbid the flight). So does a boss behind seven minions, whose call takes the place
// that a minion leaves as they fall together.
struct LastBlow {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    // The hero's attack takes 10, so 10 or less dies of the blow and 30 survives it with 20.
    int enemy_hp;
    bool attack_makes_party_run;
    bool (*moment)(const BattleState& battle); // when the key goes down
    bool won;
    void (*arrange)(builder::Game& game) = nullptr; // besides the enemy above, alone by default
    bool escape_stays_down = false;                 // to the end, in place of Enter
};

class LastBlows : public Battle, public testing::WithParamInterface<LastBlow> {};

// Strikes once, waits for the row's moment, and then lets the party try to run, either by key or
// through the attack itself. Gold and experience show whether the battle was kept or given up.
TEST_P(LastBlows, DoNotGiveUpAWonBattle) {
    const LastBlow& test = GetParam();
    // The long dissolve gives the row that waits for the fading enemy time to catch it.
    builder::put_words(game.enemies[0], {{enemy_word::gold, 7},
                                         {enemy_word::experience, 3},
                                         {enemy_stat(stat_id::hp), test.enemy_hp},
                                         {enemy_stat(stat_id::speed), -400},
                                         {enemy_word::dissolve_time, 40}});
    // Here the attack is what makes the party run, so the branch below leaves Esc alone.
    setbit(game.attacks[0], word::bits, bit::makes_party_run, test.attack_makes_party_run);
    if (test.arrange != nullptr)
        test.arrange(game);
    start();
    await_menu();
    // Attack and its first offered target. No key moves the cursor, so whom the blow hits is up to
    // the attack's preference.
    stage->tap({key::enter, key::enter});
    ASSERT_TRUE(stage->until([&] { return test.moment(*battle); }));
    if (!test.attack_makes_party_run) {
        // Raised by hand, so that a short press of three frames is already enough to run.
        battle->flee_counter = 5;
        if (test.escape_stays_down)
            stage->press(key::escape);
        else
            stage->hold(key::escape, 3);
    }
    // Enter goes down after Esc has been let go and closes the victory screens, if there are any.
    if (!test.escape_stays_down)
        stage->press(key::enter);
    ASSERT_TRUE(stage->until_finished());
    EXPECT_EQ(won, test.won);
    EXPECT_FALSE(game_over_flag);
    // The 7 gold and 3 experience come from the first enemy alone; those that `arrange` adds are
    // worth nothing, so the sums hold for every row.
    EXPECT_EQ(gold, test.won ? 7 : 0);
    EXPECT_EQ(hero_exp[0].gathered, test.won ? 3 : 0);
}

// The short stretch in which the harm is done but the action still plays.
bool killing_action_ends(const BattleState& battle) {
    return action_under_way(battle) && hp_of(battle, 4) == 0;
}

// The action is over and the battle decided, but the enemy is still dissolving on the screen.
bool fading(const BattleState& battle) {
    return !action_under_way(battle) && battle.outcome == BattleOutcome::won &&
           battle.sprites[4].dissolve > 0;
}

// 30 HP less the one attack of 10: the blow has landed and the enemy lives on.
bool action_ends_with_enemy_standing(const BattleState& battle) {
    return action_under_way(battle) && hp_of(battle, 4) == 20;
}

// True as soon as the action starts. It suits the rows in which no key is pressed, and it does not
// look at a slot, so it also works when the boss is not in slot 4.
bool acting(const BattleState& battle) {
    return action_under_way(battle);
}

// As slow as the first, so that the rolls to escape still succeed, and worth nothing.
EnemyDef second_enemy(std::string_view name, int bit) {
    return make_enemy(name, {{enemy_stat(stat_id::hp), 30}, {enemy_stat(stat_id::speed), -400}},
                      {bit});
}

// The boss stands in slot 4 and its minion in slot 5. The minion's 30 HP would outlast the blow,
// so the battle is won just because it falls with the boss.
void with_minion(builder::Game& game) {
    setbit(game.enemies[0], enemy_word::bits, enemy_bit::boss, true);
    game.enemies[1] = second_enemy("Minion", enemy_bit::dies_without_boss);
    game.formations[0] = make_formation({0, 1});
}

void calling_when_hit(builder::Game& game) {
    // The enemy to call is given as its index plus one, so 2 names the Guard. The Guard is
    // unescapable: if it came in time, it would forbid the flight that these rows expect.
    builder::put_words(game.enemies[0],
                       {{enemy_word::spawn_on_plain_hit, 2}, {enemy_word::spawn_count, 1}});
    game.enemies[1] = second_enemy("Guard", enemy_bit::unescapable);
}

void calling_on_death(builder::Game& game) {
    // Called by the death and not by the hit, so a deadly blow leaves a successor on its way and
    // the battle undecided.
    builder::put_words(game.enemies[0],
                       {{enemy_word::spawn_on_death, 2}, {enemy_word::spawn_count, 1}});
    game.enemies[1] = second_enemy("Guard", enemy_bit::unescapable);
}

// The weakest is the boss, and it is the one that the hero aims at.
void calling_into_a_minions_place(builder::Game& game) {
    // Enemy 0 goes into the last of the eight places, slot 11, behind seven minions. No place is
    // free for the Guard until a minion falls with the boss.
    setbit(game.enemies[0], enemy_word::bits, enemy_bit::boss, true);
    builder::put_words(game.enemies[0],
                       {{enemy_word::spawn_on_death, 3}, {enemy_word::spawn_count, 1}});
    game.enemies[1] = second_enemy("Minion", enemy_bit::dies_without_boss);
    game.enemies[2] = second_enemy("Guard", enemy_bit::unescapable);
    game.enemies[2][enemy_stat(stat_id::hp)] = 50;
    game.formations[0] = make_formation({1, 1, 1, 1, 1, 1, 1, 0});
    // With 5 HP against the minions' 30 the boss is the weakest, so the cursor starts on it and
    // two Enters are enough.
    game.attacks[0][word::target_preference] = target_preference::weakest;
}

// Rows with 10 HP die of the blow and win unless another enemy is called; rows with 30 HP survive
// and the party gets away. The last row uses 5 HP to make the boss the weakest. The function at
// the end names each test after its row.
INSTANTIATE_TEST_SUITE_P(
    Battle, LastBlows,
    testing::Values(
        LastBlow{"KillingActionEnds", 10, false, killing_action_ends, true},
        LastBlow{"EnemyFades", 10, false, fading, true},
        LastBlow{"EnemyStands", 30, false, action_ends_with_enemy_standing, false},
        LastBlow{"KillingAttackMakesThePartyRun", 10, true, acting, true},
        LastBlow{"AttackMakesThePartyRun", 30, true, acting, false},
        LastBlow{"EscapeStaysDownFromTheKillingActionToTheEnd", 10, false, killing_action_ends,
                 true, nullptr, true},
        LastBlow{"KillingActionEndsForTheBoss", 10, false, killing_action_ends, true, with_minion},
        LastBlow{"KillingAttackAtTheBossMakesThePartyRun", 10, true, acting, true, with_minion},
        LastBlow{"KillingActionEndsForAnEnemyThatCallsAnother", 10, false, killing_action_ends,
                 false, calling_on_death},
        LastBlow{"KillingAttackAtAnEnemyThatCallsAnotherMakesThePartyRun", 10, true, acting, false,
                 calling_on_death},
        LastBlow{"KillingAttackThatCallsAnotherMakesThePartyRun", 10, true, acting, false,
                 calling_when_hit},
        LastBlow{"KillingAttackAtABossThatCallsAnotherIntoAMinionsPlaceMakesThePartyRun", 5, true,
                 acting, false, calling_into_a_minions_place}),
    [](const testing::TestParamInfo<LastBlow>& blow) { return std::string(blow.param.name); });

// Only a blow decides a battle. Here nobody ever acts, so the boss that the heroes cannot reach
// has not lost, and the party may run.
TEST_F(Battle, IsFledBeforeAnyBlowHasWonIt) {
    // The bit no_hero_target means that no living enemy can be aimed at, which must not by itself
    // count as a victory over the boss.
    game.enemies[0] = make_enemy("Ghost", {{enemy_stat(stat_id::hp), 30}},
                                 {enemy_bit::boss, enemy_bit::no_hero_target});
    start([] {
        // Clears the speed of all four party places, filled or not, before the battle copies the
        // stats.
        for (const int hero : {0, 1, 2, 3})
            hero_stats[hero].current[stat_id::speed] = 0;
    });
    stage->press(key::escape);
    ASSERT_TRUE(stage->until_finished());
    EXPECT_FALSE(won);
    // A flight leaves the outcome undecided rather than lost.
    EXPECT_EQ(battle->outcome, BattleOutcome::undecided);
}

// A script timer runs on during the battle and ends it. The enemy still has its full 30 HP, yet
// such an end counts as won.
TEST_F(Battle, IsEndedByATimerThatItShows) {
    start([] { script_timers[3] = {.count = 2, .speed = 10, .flags = 1, .string = 1}; });
    ASSERT_TRUE(stage->until_shown("0:01"));
    EXPECT_EQ(stage->find("0:01")->x, 281);
    ASSERT_TRUE(stage->until_finished(25));
    EXPECT_TRUE(won);
    EXPECT_EQ(hp(4), 30);
}

// Formation 999 does not exist, so there is nobody to fight. run_battle plays the whole battle by
// itself and needs no stage or keys.
TEST_F(Battle, AgainstNobodyIsWonAtOnce) {
    open_game();
    gold = 1'500'000'000;
    EXPECT_TRUE(run_battle(999));
    // Gold beyond the limit is cut back to a thousand million, even though this battle brings in
    // none.
    EXPECT_EQ(gold, 1'000'000'000);
}

// Goes through three kinds of list in turn: one paid in MP, one paid in uses per level, and one
// that casts a spell at random.
TEST_F(Battle, SpellsShowTheirCostAndAreRefusedWithoutIt) {
    HeroDef& hero = game.heroes[0];
    hero.list_names = {"Magic", "Prayer", "Empty", "Dice"};
    hero.list_types = {SpellListType::mp, SpellListType::level_mp, SpellListType::mp,
                       SpellListType::random};
    // Entry 3 of Prayer is the first of its second row, which belongs to spell level 2. Dice gets
    // a single spell, at entry 17, so its random pick has one possible result.
    hero.spells[1][3] = hero.spells[3][17] = {heal + 1, 1};
    // The third list has no spells, and this bit keeps it out of the menu, so Down from Magic
    // leads to Prayer.
    setbit(hero.bits, 0, hero_bit::hide_empty_spell_lists, true);
    start([] {
        // One MP short of the 6 that Fire costs. For Prayer there is no use at level 1 and one at
        // level 2.
        hero_stats[0].current[stat_id::mp] = 5;
        level_mp[0] = {0, 1};
    });
    await_menu();
    EXPECT_FALSE(stage->shows("Empty"));

    // The second Enter tries to cast Fire and is refused, so the list stays open with the
    // description and cost on show.
    stage->tap({key::down, key::enter, key::enter});
    EXPECT_TRUE(stage->shows("Burns"));
    EXPECT_TRUE(stage->shows("6 MP 5/20"));
    // Moves the cursor off Fire, since a selected entry has a colour of its own.
    stage->tap(key::up);
    EXPECT_EQ(stage->colour_of("Fire"), ui_colors[ui::unavailable]);
    stage->tap({key::enter, key::down, key::enter, key::down}); // by way of "(CANCEL)"
    EXPECT_TRUE(stage->shows("Level 2:   1"));
    // The first Enter chooses the spell and the second its target. The single use at level 2 is
    // spent by it.
    take_turn({key::enter, key::enter});
    EXPECT_EQ(level_mp[0][1], 0);

    await_menu();
    // Two steps up from Attack pass Item and reach Dice. One Enter queues the spell directly, with
    // no list to choose from.
    stage->tap({key::up, key::up, key::enter});
    EXPECT_EQ(battle->combatants[0].queued_attack, heal + 1);
}

TEST_F(Battle, TheItemMenuPagesThroughTheInventory) {
    start();
    await_menu();
    stage->tap({key::up, key::enter});
    EXPECT_TRUE(stage->shows("Tastes of mint"));
    // The selected entry together with the first one on show, since scrolling must move both in
    // step.
    const auto place = [&] { return std::pair{battle->menu.item_cursor, battle->menu.item_top}; };

    stage->tap({key::right, key::enter}); // an empty slot cannot be chosen
    EXPECT_FALSE(stage->shows("Tastes of mint"));
    // The list has three columns, so nine steps down from entry 1 lead to 1 + 9 x 3 = 28. That is
    // one row more than fits, and the top moves on by a row to entry 3.
    stage->tap(key::down, 9);
    EXPECT_EQ(place(), std::pair(28, 3));
    // Paging stops at the ends of the list and keeps the column: 196 = 65 x 3 + 1 is in the middle
    // column like 28, and so is 1.
    stage->tap(key::page_down, 7);
    EXPECT_EQ(place(), std::pair(196, 171));
    stage->tap(key::page_up, 8);
    EXPECT_EQ(place(), std::pair(1, 0));
}

TEST_F(Battle, AnItemWhoseUseCameToNothingIsNotTakenLater) {
    start();
    await_menu();
    // Chooses the potion and its target, which queues the item for use without taking it yet.
    stage->tap({key::up, key::enter, key::enter, key::enter});
    battle->combatants[0].queued_attack = 0; // as by an attack that cancels it
    // A plain attack follows in place of the lost one. If the menu still remembered the potion,
    // this attack would use it up and the count would fall to 1.
    take_turn({key::enter, key::enter});
    EXPECT_EQ(hp(4), 20);
    EXPECT_EQ(count_item(potion + 1), 2);
}

TEST_F(Battle, AnItemSpentAsACostCannotBeUsedAnyMore) {
    // The pair reads: item number potion + 1, amount 2. One attack therefore costs the whole
    // supply.
    builder::put_words(game.attacks[0],
                       {{word::item_costs, potion + 1}, {word::item_costs + 1, 2}});
    start();
    take_turn({key::enter, key::enter});
    await_menu();
    stage->tap({key::up, key::enter, key::enter});
    // The second Enter lands on a slot that is now empty. The menu stays in the item list instead
    // of going on to the targets.
    EXPECT_EQ(battle->menu.mode, BattleMenuMode::items);
}

TEST_F(Battle, TheAttackDecidesHowItsTargetsAreChosen) {
    // Adds an attack with this target setting and gives its index, so the choices below differ in
    // nothing else.
    const auto aimed = [&](int setting, Bits bits = {}) {
        return game.attacks.add(make_attack("", {{word::target_setting, setting}}, bits));
    };
    const int one = aimed(target_setting::one), all = aimed(target_setting::all);
    const int first = aimed(target_setting::first), random = aimed(target_setting::random);
    const int automatic = aimed(target_setting::all, {bit::automatic_targets});
    // Enough HP for all three enemies to outlast the attacks made along the way, which keeps the
    // list of targets the same.
    game.enemies[0][enemy_stat(stat_id::hp)] = 1000;
    game.formations[0] = make_formation({0, 0, 0});
    start();
    const auto choose = [&](int attack) {
        await_menu();
        // Puts the attack behind the hero's first command, as index plus one, so a single Enter
        // brings up its targeting.
        battle->heroes[0].commands[0].entry = attack + 1;
        stage->tap(key::enter);
    };
    const auto targets = [&](int attack, std::initializer_list<int> keys) {
        choose(attack);
        stage->tap(keys);
        // The menu belongs to nobody once the choice is complete, so this shows that the keys were
        // neither too few nor refused.
        EXPECT_EQ(battle->menu.hero, no_slot);
        return battle->combatants[0].targets;
    };
    // Down twice and up once lead from slot 4 to 5. Left, which spreads Fire over everyone,
    // changes nothing for an attack with a single target.
    EXPECT_THAT(targets(one, {key::down, key::down, key::up, key::left, key::enter}),
                ElementsAre(5));
    // The keys before Enter have no effect on the next two: one keeps all three targets, the other
    // stays on the first. The automatic one closes the menu with no further key.
    EXPECT_THAT(targets(all, {key::left, key::enter}), ElementsAre(4, 5, 6));
    EXPECT_THAT(targets(first, {key::down, key::enter}), ElementsAre(4));
    EXPECT_THAT(targets(automatic, {}), ElementsAre(4, 5, 6));

    // The cursor wanders by itself here. It has to visit each enemy, within 50 frames of the wait
    // for it.
    choose(random);
    for (const int slot : {6, 5, 4})
        EXPECT_TRUE(stage->until([&] { return battle->choice.target_cursor == slot; }, 50));
    // Leaves the targeting without an attack, so that the next choice starts from the menu again.
    stage->tap(key::escape);

    choose(one); // and the enemy under the cursor dies
    // With 1 HP left, slot 4 falls to a blow from its own neighbour while the hero's cursor is on
    // it. The cursor has to move on to an enemy that still stands.
    hp(4) = 1;
    start_action(5, one, {4});
    ASSERT_TRUE(stage->until([&] { return !action_under_way(*battle); }));
    EXPECT_EQ(battle->choice.target_cursor, 5);
}

TEST_F(Battle, AFallenHeroCanBeRevived) {
    // The potion works through this attack, so it now looks for the fallen and offers the second
    // hero.
    game.attacks[heal][word::target_class] = target_class::fallen_allies;
    game.heroes[1] = make_hero("Corpse");
    start([] { hero_stats[1].current[stat_id::hp] = 0; });
    take_turn({key::enter, key::enter});
    take_turn({key::up, key::enter, key::enter, key::enter});
    // The hero comes back with just what the potion heals, 0 + 10.
    EXPECT_EQ(hp(1), 10);
    // Having HP again is not enough: the revived hero must also be able to get a turn.
    ASSERT_TRUE(stage->until([&] { return battle->combatants[1].ready; }));
}

TEST_F(Battle, AHeroWhoIsStunnedOrKilledLeavesNoChoiceOpen) {
    // Without speed the friend gets ready just when the test says so, which decides whose menu
    // comes next.
    game.heroes[1] = make_hero("Friend", {{stat_id::speed, 0}});
    game.set_option(Option::battle_waits_in_submenus);
    start();
    // Readies the hero, waits for its menu, and checks that it opens at the top. The enemy's name
    // is on the screen while a target is being chosen, so its absence shows that the other hero's
    // targeting is gone.
    const auto expect_fresh_menu_for = [&](int hero) {
        battle->combatants[hero].ready = true;
        await_menu(hero);
        EXPECT_EQ(battle->choice.targeting, Targeting::none);
        EXPECT_FALSE(stage->shows("Slime"));
    };
    await_menu();
    stage->tap(key::enter);
    EXPECT_TRUE(stage->shows("Slime"));
    // Anything below 1000 counts as stunned. It happens while hero 0 is choosing a target, so the
    // open choice has to be dropped.
    current(0, stat_id::stun) = 900;
    expect_fresh_menu_for(1);
    EXPECT_THAT(battle->combatants[0].targets, IsEmpty()); // its attack comes to nothing

    // Opens the targeting for hero 1, who is then killed in the middle of it by the enemy in slot
    // 4.
    stage->tap(key::enter);
    hp(1) = 1;
    start_action(4, 0, {1});
    ASSERT_TRUE(stage->until([&] { return !action_under_way(*battle); }));
    // Ends the stun of hero 0, who can then take over the menu from the fallen friend.
    current(0, stat_id::stun) = 1000;
    expect_fresh_menu_for(0);
}

TEST_F(Battle, WaitsInTheMenusThatTheGameNames) {
    // Slow enough that the meter keeps changing without filling up during the test.
    game.enemies[0][enemy_stat(stat_id::speed)] = 1;
    game.set_option(Option::battle_waits_in_submenus);
    start();
    // Time is seen by the enemy's meter: if it differs after two frames, the battle is running.
    const auto time_passes = [&] {
        const int before = battle->combatants[4].ready_meter;
        stage->frames(2);
        return battle->combatants[4].ready_meter != before;
    };
    await_menu();
    EXPECT_TRUE(time_passes());
    stage->tap(key::pause);
    EXPECT_TRUE(stage->shows("PAUSE"));
    EXPECT_FALSE(time_passes());
    // Any other key ends the pause; x has no meaning of its own in the menu.
    stage->tap(key::x);
    EXPECT_TRUE(time_passes());

    // The item list counts as a submenu and stops time, where the main menu a few lines above did
    // not.
    stage->tap({key::up, key::enter});
    EXPECT_FALSE(time_passes());
    stage->tap(key::escape);
    EXPECT_TRUE(time_passes());
    // Set on the running game, so the main menu that is already open has to start waiting at once.
    set_game_option(Option::battle_waits_in_all_menus, true);
    EXPECT_FALSE(time_passes());
}

TEST_F(Battle, ShowsCaptionsAndBackdropsOnTime) {
    builder::set_caption(game.attacks[0], "Have at you");
    // A delay of 2 and a time of 3 give the pattern below: two frames without the caption, three
    // with it, then none.
    builder::put_words(game.attacks[0], {{word::caption_delay, 2}, {word::caption_time, 3}});
    // A backdrop of the single colour 70, so that one pixel tells which of the two backdrops is
    // showing.
    game.backdrops[1] = builder::plain_backdrop(70);
    builder::put_words(game.formations[0],
                       {{formation_word::extra_backdrops, 1}, {formation_word::backdrop_delay, 1}});
    start();
    stage->frames(2);
    // Started directly and not through the menu, so the frames are counted from a known point.
    start_action(0, 0, {4});
    std::string captioned, backdrops;
    for (int tick = 0; tick < 8; ++tick) {
        stage->frames();
        captioned += stage->shows("Have at you") ? 'x' : '.';
        backdrops += stage->pixel(160, 150) == 70 ? 'x' : '.';
    }
    EXPECT_EQ(captioned, "..xxx...");
    // With a delay of 1 each backdrop stays for two frames. The record is searched for in a longer
    // pattern because the cycle may be at any point when it starts: eight frames fit into these
    // twelve from every phase.
    EXPECT_THAT("xx..xx..xx..", HasSubstr(backdrops));
}

TEST_F(Battle, HasDebugKeysUnlessTheGameForbidsThem) {
    game.set_option(Option::no_debug_keys);
    start();
    // None of the three keys may do anything while the game forbids them: no end of the battle, no
    // line of numbers, no other view.
    stage->tap({key::f4, key::f11, key::grave});
    EXPECT_FALSE(stage->finished() || stage->shows("v=1") || battle_debug_view);

    set_game_option(Option::no_debug_keys, false);
    // One point on the hero and one on the enemy. Comparing them before and after shows that the
    // debug view still draws both in the same place.
    const auto hero_and_enemy = [&] {
        return std::pair{stage->pixel(260, 118), stage->pixel(90, 60)};
    };
    const auto normal_view = hero_and_enemy();
    EXPECT_EQ(normal_view, std::pair(1, 1));
    stage->tap({key::grave, key::f11});
    EXPECT_TRUE(battle_debug_view);
    EXPECT_EQ(hero_and_enemy(), normal_view);
    EXPECT_TRUE(stage->shows("v=1 dly=0 tm=0 hp=30 dis=0 fm=1"));

    // This key breaks off the battle by the next frame, and that does not count as a victory.
    stage->tap(key::f4);
    ASSERT_TRUE(stage->until_finished(1));
    EXPECT_FALSE(won);
}

TEST_F(Battle, PlaysOnWithNumbersThatNameNothing) {
    // Puts numbers far out of range wherever attack, enemy and formation refer to something else.
    // The battle has to go on without the missing part and still be won.
    builder::put_words(game.attacks[0], {{word::effect_picture, -7},
                                         {word::effect_palette, 9999},
                                         {word::tag_effects, -32768},
                                         {word::tag_effects + 1, 1},
                                         {word::chain_attack, 30000},
                                         {word::chain_chance, 100},
                                         {word::extra_damage_percent, 500}});
    builder::put_words(game.enemies[0], {{enemy_word::name, 30000},
                                         {enemy_word::picture_size, 3},
                                         {enemy_word::attacks, 30000},
                                         {enemy_word::item, -9},
                                         {enemy_word::item_chance, 100}});
    game.enemies[1] = make_enemy("Blank", {{enemy_word::palette, 9999},
                                           {enemy_word::dissolve_style, 99},
                                           {enemy_word::dissolve_time, -5}});
    // The last two entries name enemies that do not exist. The battle is won, so they must not
    // stand in its way as enemies yet to be beaten.
    game.formations[0] = make_formation({0, 1, 20000, -5}, {{formation_word::backdrop, -3}});
    start();
    stage->frames(2);
    EXPECT_EQ(stage->pixel(90, 80), stage->pixel(160, 80)); // no palette, so nothing is drawn
    // What could not be loaded is written to the log while the battle plays on.
    EXPECT_THAT(log_lines(), Contains("Failed to load enemy sprite (#0)"));
    EXPECT_THAT(log_lines(), Contains("Failed to load palette (#5)"));

    // Enter serves for everything here: it picks Attack, accepts the target and closes the victory
    // screens. The limit keeps a battle that does not end from hanging the test.
    for (int tick = 0; tick < Stage::patience && !stage->finished(); ++tick)
        stage->tap(key::enter);
    EXPECT_TRUE(won);
}

} // namespace
