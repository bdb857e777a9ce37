/*
 * Paints the status lines, caption, menus, target markers, alert and timer of a battle onto
 * draw_page. Drawing here also moves time on: the HP bars glide, and the caption and the alert
 * count down, as they are painted, so a second drawing in the same tick would run them twice as
 * fast. draw_battle_hud goes from the status lines to the caption and then to the menus, so later
 * parts cover earlier ones. battle.menu.hero decides whether menus appear, and battle.choice
 * whether target markers take the place of a spell or item list.
 */
#include "battle/hud.h"

#include "battle/caption.h"
#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/pages.h"
#include "engine/ui_colors.h"
#include "gamedata/general.h"
#include "gamedata/script_state.h"
#include "script/timers.h"

namespace {

constexpr int full_ready_bar = 130;
constexpr int full_hp_bar = 87;

// The colour must be one whose partner is the next entry of ui_colors: a frame_toggle of 0 takes
// the entry itself, 1 the one after it.
int flashing(const BattleState& battle, int colour) {
    return ui_colors[colour + battle.frame_toggle];
}

void draw_panel(int x, int y, int width, int height) {
    centerbox(x, y, width, height, box_style::panel, draw_page);
}

// Status lines

int hp_maximum_of(const CombatantStats& stats) {
    // A maximum of zero counts as 1, because starting_hp_bar divides by this.
    return maxvalue(stats.maximum[stat_id::hp], 1);
}

void draw_ready_bar(const BattleState& battle, int slot, int y) {
    centerboxdithered(66, y + 4, 131, 10, box_style::panel, draw_page);
    // At zero HP the empty frame drawn above is what remains of the bar.
    if (hp_of(battle, slot) <= 0)
        return;
    const Combatant& hero = battle.combatants[slot];
    // A hero whose attack is delayed, queued or running gets a full-width bar in the filling
    // colour. The meter_full colour is kept for one who is ready and has nothing under way.
    const bool busy = hero.action_delay > 0 || hero.queued_attack > 0 ||
                      (action_under_way(battle) && battle.action.attacker == slot);
    // At 7.7 points a pixel, a meter of 1000 gives 129.87, which rounds to the full 130; 500 gives
    // 64.9, so 65.
    const int width = busy ? full_ready_bar : round_even(hero.ready_meter / 7.7L);
    const int colour = hero.ready && !busy ? ui::meter_full : ui::meter_filling;
    boxfill(2, y, width, 9, ui_colors[colour], draw_page);
}

// The width shown is kept in the hero's hp_bar and goes one pixel toward its goal at each drawing,
// so a loss of HP is seen as a glide: from 87 down to 43 takes 44 drawings.
void draw_hp_bar(BattleState& battle, int slot, int y) {
    int& bar = battle.heroes[slot].hp_bar;
    const CombatantStats& stats = battle.stats[slot];
    const int goal = floor_share(full_hp_bar, stats.current[stat_id::hp], hp_maximum_of(stats));
    const int moved = bar + (bar < goal ? 1 : bar > goal ? -1 : 0);
    // This looks at the widths before the cap below. With HP far enough above the maximum the goal
    // is past 87, so a bar of 87 moves to 88 each time, is cut back to 87, and flashes for as long
    // as that lasts. The old width counts too, so a bar that starts at 88 flashes at its first
    // drawing.
    const bool overfull = maxvalue(bar, moved) > full_hp_bar;
    bar = minvalue(moved, full_hp_bar);
    centerboxdithered(180, y + 4, 88, 10, box_style::panel, draw_page);
    boxfill(137, y, bar, 9, overfull ? flashing(battle, ui::hp_bar) : ui_colors[ui::hp_bar],
            draw_page);
}

void draw_hero_status(BattleState& battle, int slot) {
    const int y = 5 + 10 * slot;
    if (!game_option(Option::hide_ready_meters))
        draw_ready_bar(battle, slot, y);
    // A hidden bar doesn't glide either; it keeps its last width until it is drawn again.
    if (!game_option(Option::hide_hp_bars))
        draw_hp_bar(battle, slot, y);

    const CombatantStats& stats = battle.stats[slot];
    const int colour =
        slot == battle.menu.hero ? flashing(battle, ui::selected) : ui_colors[ui::normal];
    textendingat(battle.combatants[slot].name, 128, y, colour, draw_page);
    textoutlined(concat(hp_of(battle, slot), "/", stats.maximum[stat_id::hp]), 136, y, colour,
                 draw_page);

    const auto mark = [&](int status, int mark_word, int x) {
        if (has_status(stats, status))
            textoutlined(character_text(gen[mark_word]), x, y, colour, draw_page);
    };
    mark(stat_id::poison, gen_word::poison_mark, 209);
    // Stun and mute share one place, so for a hero with both, the mute mark is drawn over the stun
    // mark.
    mark(stat_id::stun, gen_word::stun_mark, 217);
    mark(stat_id::mute, gen_word::mute_mark, 217);
}

void draw_caption() {
    if (battle_caption.duration <= 0)
        return;
    // The duration runs during the delay as well, so it has to be the longer of the two for the
    // text to appear: a duration of 10 with a delay of 3 shows the caption for 7 drawings.
    --battle_caption.duration;
    if (battle_caption.delay > 0) {
        --battle_caption.delay;
        return;
    }
    draw_panel(160, 186, 310, 14);
    textcentred(battle_caption.text, 160, 182, ui_colors[ui::heading], draw_page);
}

// Menus

void draw_choice(const BattleState& battle, std::string_view text, int x, int y, bool usable,
                 bool selected) {
    if (selected)
        textcolours(flashing(battle, usable ? ui::selected : ui::selected_unavailable),
                    ui_colors[ui::highlight]);
    else
        textcolours(ui_colors[usable ? ui::normal : ui::unavailable], 0);
    textdraw(text, x, y, draw_page);
}

void draw_hint(std::string_view text, int x, int y) {
    textcolours(ui_colors[ui::hint], 0);
    textdraw(text, x, y, draw_page);
}

void draw_command_menu(const BattleState& battle) {
    const BattleHero& hero = battle.heroes[battle.menu.hero];
    // This is the index of the last row, not a count. With 3 the panel is 40 high around y 25, so
    // it spans 5 to 45 and holds rows at 9, 17, 25 and 33.
    const int last = hero.item_entry_index;
    draw_panel(268, 13 + 4 * last, 88, 16 + 8 * last);
    for (int i = 0; i <= last; ++i)
        draw_choice(battle, hero.commands[i].caption, 228, 9 + 8 * i, !hero.commands[i].disabled,
                    i == battle.menu.command_cursor);
}

void draw_spell_menu(const BattleState& battle) {
    const BattleMenus& menu = battle.menu;
    // The cursor has to be tested before it is used as an index, since cancel_entry doesn't stand
    // for a spell. On it an empty choice is used, which leaves out the upper border line and both
    // hints.
    const bool on_cancel = menu.spell_cursor == BattleMenus::cancel_entry;
    const SpellChoice selected = on_cancel ? SpellChoice{} : menu.spells[menu.spell_cursor];

    draw_panel(160, 52, 310, 94);
    if (!selected.description.empty())
        boxfill(5, 74, 311, 1, ui_colors[ui::panel_border], draw_page);
    boxfill(5, 87, 310, 1, ui_colors[ui::panel_border], draw_page);
    for (int i = 0; i < spell_list_length; ++i)
        draw_choice(battle, menu.spells[i].name, 16 + 104 * (i % BattleMenus::columns),
                    8 + 8 * (i / BattleMenus::columns), menu.spells[i].usable,
                    i == menu.spell_cursor);
    draw_choice(battle, battle.texts.cancel, 9, 90, true, on_cancel);
    draw_hint(selected.description, 9, 77);
    // The cost is aligned to the right and ends at x 308 whatever its width.
    draw_hint(selected.cost, 308 - text_width(selected.cost), 90);
}

void draw_item_menu(const BattleState& battle) {
    const BattleMenus& menu = battle.menu;
    draw_panel(160, 43, 304, 78);
    for (int i = 0; i < BattleMenus::items_shown; ++i) {
        // The list is a window on the inventory: item_top is the slot in its first cell, and
        // item_cursor is an inventory slot too, not a cell. With item_top at 6, cell 2 shows slot
        // 8. item_top must leave items_shown slots from there on, or the reads below run past the
        // end.
        const int slot = menu.item_top + i;
        draw_choice(battle, inventory[slot].text, 20 + 96 * (i % BattleMenus::columns),
                    8 + 8 * (i / BattleMenus::columns), menu.usable_items[slot],
                    slot == menu.item_cursor);
    }
    draw_panel(160, 88, 304, 12);
    draw_hint(menu.item_info, 12, 85);
}

void draw_marker(const BattleState& battle, int slot, int rise) {
    const BattleSprite& sprite = battle.sprites[slot];
    textaround(character_text(glyph::battle_marker), centre_x(sprite), sprite.y - rise,
               flashing(battle, ui::selected), draw_page);
}

void draw_target_markers(const BattleState& battle) {
    for (int slot = 0; slot < combatant_count; ++slot) {
        // A slot that is both marked and under the cursor still gets one marker and one name.
        if (!battle.choice.marked_targets[slot] && slot != battle.choice.target_cursor)
            continue;
        const BattleSprite& sprite = battle.sprites[slot];
        draw_marker(battle, slot, 6);
        textcentred(battle.combatants[slot].name, centre_x(sprite), sprite.y - 16,
                    flashing(battle, ui::selected), draw_page);
    }
}

void draw_hero_choice(const BattleState& battle) {
    draw_command_menu(battle);
    // While targets are being chosen the command menu stays, but the chooser's marker and the
    // spell or item list give way, so that they don't cover the battlefield.
    if (battle.choice.targeting != Targeting::none)
        return draw_target_markers(battle);
    // The marker bobs between 5 and 3 pixels above the sprite as frame_toggle changes.
    if (!game_option(Option::hide_chooser_marker))
        draw_marker(battle, battle.menu.hero, 5 - 2 * battle.frame_toggle);
    if (battle.menu.mode == BattleMenuMode::spells)
        draw_spell_menu(battle);
    if (battle.menu.mode == BattleMenuMode::items)
        draw_item_menu(battle);
}

} // namespace

// The width per HP is worked out first, and rounding goes by that: games start their bars by it.
int starting_hp_bar(const CombatantStats& stats) {
    // The share is taken of 88, not 87, so full HP starts the bar at 88 and the first drawing
    // brings it back to 87. Half HP, 50 of 100, starts at 44.
    const long double per_hp = static_cast<long double>(full_hp_bar + 1) / hp_maximum_of(stats);
    return round_even(per_hp * stats.current[stat_id::hp]);
}

void draw_battle_hud(BattleState& battle) {
    // Once the fight is over the caption's countdown and the gliding of the HP bars stop as well.
    if (!still_fighting(battle))
        return;
    for (int slot = 0; slot < active_party_size; ++slot) {
        if (slot_occupied(slot))
            draw_hero_status(battle, slot);
    }
    draw_caption();
    if (battle.menu.hero != no_slot)
        draw_hero_choice(battle);
}

void draw_battle_alert(BattleState& battle) {
    if (battle.alert_ticks == 0)
        return;
    // Counted before drawing, so alert_ticks set to 10 shows the alert for exactly ten drawings.
    --battle.alert_ticks;
    centerboxdithered(160, 190, 100, 16, box_style::warning, draw_page);
    textaround(battle.alert_text, 160, 185, flashing(battle, ui::selected), draw_page);
}

void draw_battle_timer() {
    for (const ScriptTimer& timer : script_timers) {
        // timer.string counts from 1, so 0 becomes index -1 and the timer is passed over, as is
        // one with no flags set. The search ends at the first match, since there is one place for
        // a time.
        if (timer.speed > 0 && timer.flags != 0 &&
            is_index(timer.string - 1, script_string_count)) {
            const std::string& time = script_strings[timer.string - 1].text;
            textoutlined(time, page_width - 10 * text_length(time), 185, ui_colors[ui::heading],
                         draw_page);
            return;
        }
    }
}

void battle_debug_overlay(const BattleState& battle) {
    for (int slot = 0; slot < combatant_count; ++slot) {
        const Combatant& combatant = battle.combatants[slot];
        const BattleSprite& sprite = battle.sprites[slot];
        // The twelve lines lie ten pixels apart, from y 80 for slot 0 to y 190 for slot 11.
        const int y = 80 + 10 * slot;
        const int colour = ui_colors[is_hero_slot(slot) ? ui::selected : ui::selected_unavailable];
        boxfill(0, y, round_even(combatant.ready_meter / 10.0L), 4, colour, draw_page);

        std::string line = concat("v=", sprite.visible, " dly=", combatant.action_delay,
                                  " tm=", battle.choice.valid_targets[slot],
                                  " hp=", hp_of(battle, slot), " dis=", sprite.dissolve);
        if (is_enemy_slot(slot)) {
            // Enemy definitions and the formation go by entry, not by slot: slot 4 is entry 0.
            const int entry = formation_entry_of(slot);
            textoutlined(numbertext(battle.enemy_defs[entry][enemy_word::spawn_on_plain_hit]), 0, y,
                         colour, draw_page);
            line += concat(" fm=", battle.formation[formation_word::enemy(entry)]);
        }
        textoutlined(line, 20, y, colour, draw_page);
    }
}
