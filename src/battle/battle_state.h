// All that one battle knows. run_battle owns the record and hands it to each of its steps.
#pragma once

#include "battle/battle_sprite.h"
#include "battle/slots.h"
#include "gamedata/attacks.h"
#include "gamedata/enemies.h"
#include "gamedata/global_texts.h"
#include "gamedata/inventory_slots.h"
#include "rules/spells.h"

#include <array>
#include <bitset>
#include <string>
#include <vector>

constexpr int full_meter = 1000;

// The number or word that rises from a combatant. Its colours are not the interface's.
struct HarmText {
    static constexpr int normal_colour = 15;
    static constexpr int drain_colour = 12;

    std::string text;
    int timer = 0;
    int x = 0, y = 0;
    int colour = normal_colour;
};

// A turn: the meter fills, the combatant is ready, an attack is chosen and queued, its delay runs
// out, and it starts as soon as no other action runs.
struct Combatant {
    std::string name;
    ElementBits bits{}; // an enemy's include its enemy_bit values

    int ready_meter = 0;
    bool ready = false;
    int queued_attack = 0; // attack + 1
    int action_delay = 0;
    std::vector<int> targets;
    SlotSet revive_bits;            // targets that stay in the list although they have fallen
    int battle_item_slot = no_slot; // the inventory slot that the action takes an item from
    int level_mp_charge = 0;        // spell level + 1 that the action is paid from

    int poison_acc = 0, regen_acc = 0;

    // What target classes, base stats and chains look back on.
    bool hit_flag = false; // its last attack hit
    int last_attacker = no_slot;
    SlotSet harmed_by_bits, targeted_bits, stored_targets;
    int last_damage_taken = 0, last_damage_dealt = 0;

    HarmText harm;
};

struct HeroCommand {
    int entry = 0; // as in BattleMenu
    std::string caption;
    AttackDef attack{};
    bool disabled = false;
};

struct BattleHero {
    HeroDef definition;
    std::array<HeroCommand, BattleMenu{}.size()> commands;
    int item_entry_index = 0; // the menu ends with the items, or without them after one command
    int hp_bar = 0;           // its drawn width
    bool turned = false;      // walking or running, so the feet move
};

// The battle's own copy of a definition, which stealing and spawning change.
using BattleEnemyDef = EnemyDef;

enum class ActionPhase { to_build, running };

// The attack being played out; there is never more than one.
struct BattleAction {
    static constexpr int until_motion_stops = -1;

    int current_attack = no_attack;
    int attacker = 0; // these two stay as they are after the action
    AttackDef attack{};
    ActionPhase phase = ActionPhase::to_build;
    int command_wait = 0; // ticks, or until_motion_stops
    int target_count = 0;
    bool cost_due = false;
    std::bitset<1 + element_count> element_flags; // first "no element", then each of them
};

enum class BattleMenuMode { commands, spells, items };

struct SpellChoice {
    int attack = no_attack;
    std::string name, description, cost;
    bool usable = false;
};

// The menus of the one hero who is choosing. Spells and items lie in a grid.
struct BattleMenus {
    static constexpr int columns = 3;
    static constexpr int cancel_entry = spell_list_length;
    static constexpr int items_shown = 9 * columns;

    int hero = no_slot;
    BattleMenuMode mode = BattleMenuMode::commands;
    int command_cursor = 0;

    SpellListType spell_list_type = SpellListType::mp;
    std::array<SpellChoice, spell_list_length> spells;
    int spell_cursor = 0;

    std::bitset<inventory_size> usable_items;
    int item_cursor = 0, item_top = 0;
    std::string item_info;
};

enum class Targeting { none, to_prepare, by_player, automatic };
enum class SpreadMode { single, may_widen, widened };

// That hero's choice of targets.
struct TargetChoice {
    Targeting targeting = Targeting::none;
    int setting = target_setting::one;
    SlotSet valid_targets, marked_targets;
    int target_cursor = 0;
    SpreadMode spread_mode = SpreadMode::single;
    bool revive_targeting = false; // the attack may be aimed at the fallen
};

enum class BattleOutcome { undecided, won, lost };

// The four screens in their order, then two ticks on the way out.
enum class VictoryState { fighting, rewards, levels, spells, items, leaving, over };

struct FoundItem {
    int item = 0;
    int count = 0;
};

struct BattleVictory {
    VictoryState state = VictoryState::fighting;
    int gold_total = 0, exp_total = 0;
    std::vector<FoundItem> found_items;

    bool box = false;
    int next_find = 0; // where the screen's search for a learned spell or an item goes on
    bool find_shown = false;
    std::string text; // tells of that spell or item
};

// The game's words that are drawn tick after tick, read once.
struct BattleTexts {
    std::string mp = globaltext(text_id::battle_mp);
    std::string gold = globaltext(text_id::battle_gold);
    std::string exp = globaltext(text_id::battle_exp);
    std::string cancel = globaltext(text_id::cancel_spell);
    std::string found_gold = globaltext(text_id::found_gold);
    std::string gained = globaltext(text_id::gained);
    std::string level_up_for = globaltext(text_id::level_up_for);
    std::string levels_for = globaltext(text_id::levels_for);
};

struct BattleState {
    Formation formation{}; // an entry is emptied by its enemy's death and filled by spawning
    std::array<BattleHero, active_party_size> heroes;
    std::array<BattleEnemyDef, formation_entry_count> enemy_defs{};
    std::array<Combatant, combatant_count> combatants;
    std::array<CombatantStats, combatant_count> stats{};
    std::array<BattleSprite, battle_sprite_count> sprites;

    // Each tick looks at the next hero, the next enemy and the next queued action.
    int hero_cycle = 0, enemy_cycle = 0, meter_cycle = 0;
    int enemy_chooser = no_slot;
    BattleMenus menu;
    TargetChoice choice;
    BattleAction action;
    double status_clock = 0; // when stun and mute last wore off a little

    int flee_counter = 0;   // presses of the cancel control in this attempt to run
    int escape_counter = 0; // from 1 on the party is running off the screen
    BattleOutcome outcome = BattleOutcome::undecided;
    bool unjudged_blow = false; // struck since the last outcome check
    BattleVictory victory;
    bool result = true; // false once the party has got away

    BattleTexts texts;
    std::string alert_text;
    int alert_ticks = 0;
    int backdrop_frame = 0, backdrop_delay = 0;
    int frame_toggle = 0;
    bool fade_in_pending = true;
    bool debug_overlay = false;
    int song_at_entry = 0;
};

inline int hp_of(const BattleState& battle, int slot) {
    return battle.stats[slot].current[stat_id::hp];
}

// Below a fifth of its HP.
inline bool is_weak(const BattleState& battle, int slot) {
    return 5LL * hp_of(battle, slot) < battle.stats[slot].maximum[stat_id::hp];
}

// Takes stat_id::poison or one of the three after it.
inline bool has_status(const CombatantStats& stats, int status) {
    return status < stat_id::stun ? stats.current[status] < stats.maximum[status]
                                  : stats.current[status] != stats.maximum[status];
}

// Takes an element_bit or an enemy_bit.
inline bool combatant_has(const BattleState& battle, int slot, int bit) {
    return readbit(battle.combatants[slot].bits, 0, bit);
}

inline void end_turn(Combatant& combatant) {
    combatant.ready_meter = 0;
    combatant.ready = false;
}

inline bool action_under_way(const BattleState& battle) {
    return battle.action.current_attack != no_attack;
}

inline bool still_fighting(const BattleState& battle) {
    return battle.victory.state == VictoryState::fighting;
}

inline bool victory_on_screen(const BattleState& battle) {
    return !still_fighting(battle) && battle.victory.state < VictoryState::leaving;
}
