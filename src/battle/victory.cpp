/*
 * Gathers the spoils of beaten enemies and hands them out on a chain of screens. collect_rewards
 * adds to the totals and found items in BattleVictory, and begin_victory_when_due pays out gold
 * and experience once the fight is over. After that victory_display runs one tick of the current
 * state: rewards, levels, spells, items, leaving, over. The spell and item screens share
 * next_find, find_shown and text, so each has to leave them ready for the next.
 */
#include "battle/victory.h"

#include "battle/enemies.h"
#include "battle/stealing.h"
#include "engine/controls.h"
#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/pages.h"
#include "engine/ui_colors.h"
#include "gamedata/general.h"
#include "gamedata/names.h"
#include "rules/experience.h"
#include "rules/inventory.h"
#include "rules/sounds.h"

#include <algorithm>

namespace {

// Half of what the party can hold otherwise: any victory cuts a larger fortune down to this.
constexpr int max_gold_after_victory = 1'000'000'000;
constexpr std::size_t max_found_items = 17;

// Equal items share one entry and raise its count. The limit applies to different items only: when
// the list is full, a new kind is dropped, but one already listed still counts up.
void add_found_item(std::vector<FoundItem>& found_items, int item) {
    for (FoundItem& found : found_items) {
        if (found.item == item) {
            ++found.count;
            return;
        }
    }
    if (found_items.size() < max_found_items)
        found_items.push_back({item, 1});
}

void share_experience(BattleState& battle) {
    // A reference, so the total is replaced by each hero's share, and the rewards screen later
    // shows that share: 100 among 3 living heroes becomes 33. With nobody alive the division is
    // skipped.
    int& exp = battle.victory.exp_total;
    if (const int living = count_living_heroes(battle.stats); living > 0)
        exp = round_even(static_cast<long double>(exp) / living);
    for (int hero = 0; hero < active_party_size; ++hero) {
        // The fallen get nothing, and their count of gained levels is set to 0 so that the levels
        // screen does not announce an old one. Experience must be given before apply_level_up
        // runs.
        if (hp_of(battle, hero) > 0)
            give_hero_exp(hero, exp);
        else
            hero_stats[hero].maximum[in_maximum::levels_gained] = 0;
        apply_level_up(hero, battle.stats);
    }
}

void begin_victory(BattleState& battle) {
    if (gen[gen_word::victory_music] > 0)
        play_song_if_new(gen[gen_word::victory_music] - 1);
    // The sum is made in 64 bits: 2,000,000,000 held plus 1,000,000,000 won would not fit in an
    // int. Only the capped result is narrowed.
    gold = static_cast<int>(
        std::min<long long>(1LL * gold + battle.victory.gold_total, max_gold_after_victory));
    share_experience(battle);
    battle.victory.state = VictoryState::rewards;
}

bool dismissed() {
    return control_pressed(control::use) || control_pressed(control::cancel);
}

void draw_victory_box() {
    centerboxdithered(160, 30, 280, 50, box_style::panel, draw_page);
}

// The box then stays until the items' turn.
void open_victory_box(BattleVictory& victory) {
    // On the tick that opens the box it is drawn here, since victory_display had no box to draw
    // yet. On later ticks victory_display has drawn it already, and a second drawing is avoided.
    if (!victory.box)
        draw_victory_box();
    victory.box = true;
}

void draw_line(const std::string& text, int y) {
    textcentred(text, 160, y, ui_colors[ui::heading], draw_page);
}

void show_rewards(BattleState& battle) {
    BattleVictory& victory = battle.victory;
    const BattleTexts& texts = battle.texts;
    const bool any = victory.gold_total > 0 || victory.exp_total > 0;
    if (any)
        open_victory_box(victory);
    if (victory.gold_total > 0)
        draw_line(concat(texts.found_gold, " ", victory.gold_total, " ", texts.gold, "!"), 16);
    if (victory.exp_total > 0)
        draw_line(concat(texts.gained, " ", victory.exp_total, " ", texts.exp, "!"), 28);
    // With neither gold nor experience the state moves on at once, without opening a box or
    // waiting for a key.
    if (!any || dismissed())
        victory.state = VictoryState::levels;
}

void show_levels(BattleState& battle) {
    bool any = false;
    for (int hero = 0; hero < active_party_size; ++hero) {
        const int gained = hero_stats[hero].maximum[in_maximum::levels_gained];
        if (gained <= 0)
            continue;
        any = true;
        open_victory_box(battle.victory);
        const std::string lead =
            gained == 1 ? battle.texts.level_up_for : concat(gained, " ", battle.texts.levels_for);
        // Each hero has a fixed row: the hero in slot 2 is named at y 32, even if the heroes above
        // gained nothing.
        draw_line(lead + " " + battle.combatants[hero].name, 12 + 10 * hero);
    }
    if (!any || dismissed())
        battle.victory.state = VictoryState::spells;
}

// Goes through every place of every list of every hero; false at the end.
bool find_learned_spell(BattleState& battle) {
    constexpr int places_per_hero = spell_list_count * spell_list_length;
    BattleVictory& victory = battle.victory;
    while (victory.next_find < active_party_size * places_per_hero) {
        // The counter moves on before the test, so the next call resumes after the spell found by
        // this one instead of finding it again.
        const int place = victory.next_find++;
        const int hero = place / places_per_hero;
        // One number encodes hero, list and entry. If a hero had 4 lists of 24 places, place 125
        // would be hero 1, with 29 left over: list 1, entry 5.
        const int list = place % places_per_hero / spell_list_length;
        const int entry = place % spell_list_length;
        if (spell_just_learned(hero, list, entry)) {
            victory.text = concat(battle.combatants[hero].name, " ", globaltext(text_id::learned),
                                  " ", attackname(hero_spells[hero][list][entry] - 1));
            return true;
        }
    }
    return false;
}

void show_find(BattleVictory& victory) {
    draw_line(victory.text, 22);
    // The dismissing key only clears the flag. The next tick sees that and looks for the next
    // find.
    victory.find_shown = !dismissed();
}

void show_spells(BattleState& battle) {
    BattleVictory& victory = battle.victory;
    if (victory.find_shown) {
        show_find(victory);
    } else if (find_learned_spell(battle)) {
        // This tick only prepares the text. On the next one victory_display draws the box first
        // and show_find writes over it.
        victory.find_shown = victory.box = true;
    } else {
        victory.state = VictoryState::items;
        // The items screen counts through its own list with the same counter, so it must start
        // again from 0. It also draws its own box, hence the flag is dropped.
        victory.next_find = 0;
        victory.box = false;
    }
}

// An item enters the inventory when it is first shown.
void show_items(BattleVictory& victory) {
    if (!victory.find_shown) {
        if (victory.next_find == std::ssize(victory.found_items)) {
            victory.state = VictoryState::leaving;
            return;
        }
        const FoundItem& found = victory.found_items[victory.next_find++];
        // Reached once per entry: find_shown stays set until the player dismisses the text, and
        // next_find has already moved on, so the item is not added on every tick.
        add_inventory_items(found.item + 1, found.count);
        const std::string lead = found.count == 1
                                     ? globaltext(text_id::found_one_item)
                                     : globaltext(text_id::found_items) + numbertext(found.count);
        victory.text = lead + " " + itemname(found.item);
    }
    draw_victory_box();
    show_find(victory);
}

} // namespace

void collect_rewards(BattleVictory& victory, const BattleEnemyDef& enemy) {
    // The totals are capped after each enemy, so they stay within range however many are beaten.
    // The item roll gives at most one drop per enemy, the common or the rare one.
    victory.gold_total =
        minvalue(victory.gold_total + enemy[enemy_word::gold], max_gold_after_victory);
    victory.exp_total = minvalue(victory.exp_total + enemy[enemy_word::experience], max_battle_exp);
    const std::optional<int> drop =
        roll_for_item(enemy[enemy_word::item], enemy[enemy_word::item_chance],
                      enemy[enemy_word::rare_item], enemy[enemy_word::rare_item_chance]);
    if (drop)
        add_found_item(victory.found_items, *drop);
}

// begin_victory adds gold and experience to the party, so it must run only once per battle.
void begin_victory_when_due(BattleState& battle) {
    if (battle.outcome == BattleOutcome::won && still_fighting(battle) &&
        count_dissolving_enemies(battle) == 0)
        begin_victory(battle);
}

void victory_display(BattleState& battle) {
    // The box has to come before the screen's own text, which is drawn over it.
    if (battle.victory.box)
        draw_victory_box();
    switch (battle.victory.state) {
    case VictoryState::fighting:
        break;
    case VictoryState::rewards:
        return show_rewards(battle);
    case VictoryState::levels:
        return show_levels(battle);
    case VictoryState::spells:
        return show_spells(battle);
    case VictoryState::items:
        return show_items(battle.victory);
    // The items screen sets leaving, and the next tick turns it into over, where the state then
    // stays.
    case VictoryState::leaving:
    case VictoryState::over:
        battle.victory.state = VictoryState::over;
    }
}
