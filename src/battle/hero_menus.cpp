/*
 * Runs the menus in which a ready hero picks an attack from commands, spells or items. menu.hero
 * says whose menus they are, no_slot meaning nobody's, and menu.mode which one is open. A choice
 * made in any of them ends in choose_attack, which queues the attack and asks for targets. Nothing
 * is paid at that point: an item to use up or a level to charge is only noted on the combatant.
 * The controls are cleared whenever a menu is left, because the command menu can still run in the
 * same tick.
 */
#include "battle/hero_menus.h"

#include "battle/attack_costs.h"
#include "engine/controls.h"
#include "engine/keys.h"
#include "engine/random.h"
#include "engine/text.h"
#include "gamedata/items.h"

#include <algorithm>

namespace {

constexpr int caption_width = 10;
constexpr int columns = BattleMenus::columns;

// A positive entry is an attack's number plus one, while spell lists and items have codes of their
// own. An entry that is none of these, such as 0, yields a blank caption of the usual width.
HeroCommand hero_command(const HeroDef& definition, int entry) {
    HeroCommand command{entry};
    if (entry > 0) {
        command.attack = attack_def(entry - 1);
        command.caption = attack_name(command.attack);
    } else if (battle_menu_entry::is_spell_list(entry)) {
        command.caption = definition.list_names[battle_menu_entry::spell_list(entry)];
    } else if (entry == battle_menu_entry::items) {
        command.caption = globaltext(text_id::battle_item);
    }
    command.caption = fit_text_width(command.caption, " ", caption_width);
    return command;
}

// Nothing is owed for an earlier choice that never came to be carried out.
Combatant& choose_attack(BattleState& battle, int attack) {
    Combatant& hero = battle.combatants[battle.menu.hero];
    hero.queued_attack = attack + 1;
    // A hero's attack waits at least one tick, even when its definition says 0.
    hero.action_delay = maxvalue(attack_def(attack)[attack_word::delay], 1);
    // As both debts are reset here, a caller must note its own on the returned hero after this
    // call, not before.
    hero.battle_item_slot = no_slot;
    hero.level_mp_charge = 0;
    battle.choice.targeting = Targeting::to_prepare;
    battle.menu.mode = BattleMenuMode::commands;
    // The menu that made this choice is followed by the command menu in the same tick, which would
    // otherwise act on the same key press.
    controlsclear();
    return hero;
}

void back_to_commands(BattleMenus& menu) {
    menu.mode = BattleMenuMode::commands;
    controlsclear();
}

// Spells

std::string spell_cost_text(const BattleState& battle, const AttackDef& attack, int level) {
    const int hero = battle.menu.hero;
    // Levels count from 0 in the data and from 1 on the screen.
    if (battle.menu.spell_list_type == SpellListType::level_mp)
        return "Level" + numbertext(level + 1) + ":  " + numbertext(level_mp[hero][level]);

    const CombatantStats& stats = battle.stats[hero];
    // The cost is shown with focus already taken off, next to the MP the hero has and its maximum.
    const int cost =
        mp_cost_after_focus(attack[attack_word::mp_cost], stats.current[stat_id::focus]);
    return concat(numbertext(cost), " ", battle.texts.mp, " ", stats.current[stat_id::mp], "/",
                  stats.maximum[stat_id::mp]);
}

bool spell_is_usable(const BattleState& battle, const AttackDef& attack, int level) {
    return attack_is_usable(battle, attack, battle.menu.hero, battle.menu.spell_list_type, level);
}

void open_spell_menu(BattleState& battle, const SpellList& list, SpellListType type) {
    BattleMenus& menu = battle.menu;
    menu.mode = BattleMenuMode::spells;
    menu.spell_list_type = type;
    menu.spell_cursor = 0;
    // Names, costs and usability are worked out once, on opening. An empty entry keeps the default
    // SpellChoice but still gets a name of full width, so that the columns line up.
    for (int entry = 0; entry < spell_list_length; ++entry) {
        SpellChoice spell;
        if (list[entry] > 0) {
            const AttackDef attack = attack_def(list[entry] - 1);
            // The list is cut into equal runs: the first spells_per_level entries are level 0, the
            // next run level 1.
            const int level = entry / spells_per_level;
            spell = {list[entry] - 1, attack_name(attack), attack_description(attack),
                     spell_cost_text(battle, attack, level),
                     spell_is_usable(battle, attack, level)};
        }
        spell.name = fit_text_width(spell.name, " ", caption_width);
        menu.spells[entry] = spell;
    }
}

// From a random place, a random number of spells further on.
void choose_random_spell(BattleState& battle, const SpellList& list) {
    const auto is_spell = [](int attack_plus_one) { return attack_plus_one > 0; };
    const int count = static_cast<int>(std::count_if(list.begin(), list.end(), is_spell));
    // Without this, a list with no spells would keep the loop below going for ever.
    if (count == 0)
        return;
    int entry = random_below(spell_list_length);
    // Empty entries are stepped over without being counted. With spells at entries 2 and 5, a
    // start at 3 and two to pass, the walk counts 5, wraps round to 0 and ends on 2. It steps
    // before it looks, so the starting entry itself is reached only after a full round.
    for (int to_pass = random_below(count) + 1; to_pass > 0;) {
        entry = wrapstep(entry, 0, spell_list_length - 1, 1);
        if (is_spell(list[entry]))
            --to_pass;
    }
    choose_attack(battle, list[entry] - 1);
}

void choose_spell_list(BattleState& battle, int list) {
    const int hero = battle.menu.hero;
    const SpellListType type = battle.heroes[hero].definition.list_types[list];
    // A random list opens no menu: the attack is chosen at once, and an empty list leaves the hero
    // in the command menu.
    if (type == SpellListType::random)
        choose_random_spell(battle, hero_spells[hero][list]);
    else if (type == SpellListType::mp || type == SpellListType::level_mp)
        open_spell_menu(battle, hero_spells[hero][list], type);
}

void move_spell_cursor(int& cursor) {
    constexpr int cancel = BattleMenus::cancel_entry;
    // The cancel entry joins the two ends: up from the first row leads to it, down from it leads
    // to entry 0, and a step down that would pass the end stops on it.
    if (control_pressed(control::up))
        cursor = cursor < columns ? cancel : cursor - columns;
    if (control_pressed(control::down))
        cursor = cursor == cancel ? 0 : minvalue(cursor + columns, cancel);
    // Left does nothing on the cancel entry, though right can step onto it from the last spell.
    if (control_pressed(control::left) && cursor > 0 && cursor < cancel)
        --cursor;
    if (control_pressed(control::right) && cursor < cancel)
        ++cursor;
}

void battle_spell_menu(BattleState& battle) {
    BattleMenus& menu = battle.menu;
    if (control_pressed(control::cancel))
        return back_to_commands(menu);
    move_spell_cursor(menu.spell_cursor);
    if (!control_pressed(control::use))
        return;
    if (menu.spell_cursor == BattleMenus::cancel_entry)
        return back_to_commands(menu);

    const int attack = menu.spells[menu.spell_cursor].attack;
    const int level = menu.spell_cursor / spells_per_level;
    // The mark in the list dates from when the menu opened, so the costs are checked again against
    // what the hero has now.
    if (attack == no_attack || !spell_is_usable(battle, attack_def(attack), level))
        return;
    Combatant& hero = choose_attack(battle, attack);
    // Stored plus one, so that 0 can mean no charge. It has to follow choose_attack, which resets
    // it.
    if (menu.spell_list_type == SpellListType::level_mp)
        hero.level_mp_charge = level + 1;
}

// Items

// All zeros for an empty slot.
ItemDef item_in_slot(int slot) {
    return inventory[slot].used ? item_def(inventory[slot].item) : ItemDef{};
}

void open_item_menu(BattleMenus& menu) {
    menu.mode = BattleMenuMode::items;
    menu.item_cursor = menu.item_top = 0;
    // The description is otherwise read only when the cursor moves, so the first slot's must be
    // fetched here.
    menu.item_info = item_description(item_in_slot(0));
}

void move_item_cursor(int& cursor, int& top) {
    constexpr int page = BattleMenus::items_shown;
    // The first slot of the last row; from here on, down has nowhere to go.
    constexpr int last_row = inventory_size - columns;
    if (control_pressed(control::up) && cursor >= columns)
        cursor -= columns;
    if (control_pressed(control::down) && cursor < last_row)
        cursor += columns;
    if (key_pressed(key::page_up)) {
        // The remainder keeps the column when the page would go past the start. If a row held 3
        // items and a page 24, cursor 7 would go to the larger of -17 and 1, which is the same
        // column in the first row.
        cursor = maxvalue(cursor - page, cursor % columns);
        top = maxvalue(top - page, 0);
    }
    if (key_pressed(key::page_down)) {
        cursor = minvalue(cursor + page, last_row + cursor % columns);
        // The view moves by the same page as the cursor, but stops where the last page fills the
        // screen.
        top = minvalue(top + page, inventory_size - page);
    }
    if (control_pressed(control::left) && cursor > 0)
        --cursor;
    if (control_pressed(control::right) && cursor < inventory_size - 1)
        ++cursor;

    // One row of scrolling is enough, since the single steps move the cursor by a row at most and
    // the page keys have already moved the view.
    if (cursor < top)
        top -= columns;
    if (cursor >= top + page)
        top += columns;
}

void battle_item_menu(BattleState& battle) {
    BattleMenus& menu = battle.menu;
    if (control_pressed(control::cancel))
        return back_to_commands(menu);
    const int previous = menu.item_cursor;
    move_item_cursor(menu.item_cursor, menu.item_top);
    if (menu.item_cursor != previous)
        menu.item_info = item_description(item_in_slot(menu.item_cursor));
    // The mark is a quick first test; the item itself is read again below.
    if (!control_pressed(control::use) || !menu.usable_items[menu.item_cursor])
        return;

    // An attack's item costs may have emptied the slot since it was marked.
    const ItemDef item = item_in_slot(menu.item_cursor);
    if (item[item_word::battle_attack] <= 0)
        return;
    Combatant& hero = choose_attack(battle, item[item_word::battle_attack] - 1);
    // An item that is not used up leaves battle_item_slot at no_slot, as choose_attack set it.
    if (item[item_word::consumption] == item_consumption::used_up)
        hero.battle_item_slot = menu.item_cursor;
}

// Commands

void choose_command(BattleState& battle, const HeroCommand& command) {
    if (command.entry > 0 && !command.disabled)
        choose_attack(battle, command.entry - 1);
    else if (battle_menu_entry::is_spell_list(command.entry))
        choose_spell_list(battle, battle_menu_entry::spell_list(command.entry));
    else if (command.entry == battle_menu_entry::items)
        open_item_menu(battle.menu);
}

void battle_command_menu(BattleState& battle) {
    BattleMenus& menu = battle.menu;
    BattleHero& hero = battle.heroes[menu.hero];
    for (HeroCommand& command : hero.commands) {
        // Worked out anew each time the menu runs, since what the hero can pay may change while it
        // is open. An attack without this bit is never disabled here and can be picked whatever it
        // costs.
        command.disabled =
            attack_has_more(command.attack, attack_more_bit::checks_costs_as_command) &&
            !attack_is_usable(battle, command.attack, menu.hero);
    }

    if (control_pressed(control::cancel)) {
        battle.hero_cycle = menu.hero; // the hero stays ready, but the others are asked first
        menu.hero = no_slot;
        return controlsclear();
    }
    // The cursor runs from 0 to the item entry and wraps round: with items at position 3, down
    // from 3 leads to 0 and up from 0 leads to 3.
    if (control_pressed(control::up))
        menu.command_cursor = wrapstep(menu.command_cursor, 0, hero.item_entry_index, -1);
    if (control_pressed(control::down))
        menu.command_cursor = wrapstep(menu.command_cursor, 0, hero.item_entry_index, 1);
    if (control_pressed(control::use))
        choose_command(battle, hero.commands[menu.command_cursor]);
}

} // namespace

void build_command_menu(BattleHero& hero, int slot) {
    const bool hides_empty = readbit(hero.definition.bits, 0, hero_bit::hide_empty_spell_lists);
    // Blanks go in first, so that the places left over by hidden lists hold harmless entries.
    hero.commands.fill(hero_command(hero.definition, 0));
    int position = 0;
    for (const int entry : hero_battle_menu[slot]) {
        // A skipped list does not advance position, so the later entries close up. For an attack,
        // an empty list and items, the items land at position 1.
        if (hides_empty && battle_menu_entry::is_spell_list(entry) &&
            count_spells_in_list(slot, battle_menu_entry::spell_list(entry)) == 0)
            continue;
        // Noted before position advances, as the cursor's range in the command menu ends at this
        // index.
        if (entry == battle_menu_entry::items)
            hero.item_entry_index = position;
        hero.commands[position++] = hero_command(hero.definition, entry);
    }
}

void refresh_usable_items(BattleState& battle) {
    for (int slot = 0; slot < inventory_size; ++slot) {
        // Only adds marks. A slot that has since emptied is not unmarked here, so battle_item_menu
        // has to look at the item again.
        if (item_in_slot(slot)[item_word::battle_attack] > 0)
            battle.menu.usable_items[slot] = true;
    }
}

void open_hero_menu(BattleState& battle, int hero) {
    battle.menu.hero = hero;
    battle.menu.mode = BattleMenuMode::commands;
    battle.menu.command_cursor = 0;
}

void run_hero_menus(BattleState& battle) {
    // The order of the three matters. The command menu comes last, so a menu it opens first runs
    // in the next tick and does not take the opening key press for a choice. In the other
    // direction, a menu that closes hands over in the same tick, with the controls cleared.
    if (battle.menu.mode == BattleMenuMode::items)
        battle_item_menu(battle);
    if (battle.menu.mode == BattleMenuMode::spells)
        battle_spell_menu(battle);
    if (battle.menu.mode == BattleMenuMode::commands)
        battle_command_menu(battle);
}

void interrupt_turn(BattleState& battle, int slot) {
    battle.combatants[slot].ready = false;
    // Otherwise choose_enemy_action would still give this enemy an action although it is no longer
    // ready.
    if (slot == battle.enemy_chooser)
        battle.enemy_chooser = no_slot;
    if (slot == battle.menu.hero) {
        battle.menu.hero = no_slot;
        // Else the next hero to choose would take over this choice. An attack already queued
        // stays, without targets, and comes to nothing when it starts.
        battle.choice.targeting = Targeting::none;
    }
}
