// A game to fill in, and a seeded battle in it whose state the test can see.
#pragma once

#include "battle/battle_loop.h"
#include "engine/random.h"
#include "rules/party.h"
#include "support/game_fixture.h"

#include <gmock/gmock.h>

#include <optional>

using builder::Bits;
using builder::make_attack;
using builder::make_enemy;
using builder::make_formation;
using builder::make_hero;
using builder::make_item;
using builder::Words;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int enemy_stat(int stat) {
    return enemy_word::stats + stat;
}

class BattleFixture : public testing::Test {
protected:
    // Every hero of the game joins the party.
    void open_game() {
        open_test_game(game);
        for (int hero = 1; hero < game.heroes.size(); ++hero)
            add_hero(hero + 1, hero);
        random_seed(7);
        battle.emplace();
    }

    // A battle against formation 0 in which nobody ever gets a turn unless the test gives one.
    void enter_still_battle() {
        open_game();
        enter_battle(*battle, 0);
        for (CombatantStats& stats : battle->stats)
            stats.current[stat_id::speed] = 0;
    }

    int& current(int slot, int stat) {
        return battle->stats[slot].current[stat];
    }

    int& hp(int slot) {
        return current(slot, stat_id::hp);
    }

    void start_action(int attacker, int attack, std::vector<int> targets) {
        battle->combatants[attacker].targets = std::move(targets);
        battle->action.current_attack = attack;
        battle->action.attacker = attacker;
        battle->action.phase = ActionPhase::to_build;
    }

    // Plays the action, and any that it chains to at once, and gives the ticks that took.
    int act(int attacker, int attack, std::vector<int> targets) {
        start_action(attacker, attack, std::move(targets));
        int ticks = 0;
        for (; action_under_way(*battle) && ticks < 1000; ++ticks)
            battle_tick(*battle);
        EXPECT_FALSE(action_under_way(*battle));
        return ticks;
    }

    builder::Game game;
    std::optional<BattleState> battle;
};
