// The spells screen: a hero's spell lists, and casting from them outside battle.
#include "engine/controls.h"
#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/numbers.h"
#include "gamedata/global_texts.h"
#include "menus/hero_pieces.h"
#include "menus/screen_loop.h"
#include "menus/screens.h"
#include "rules/sounds.h"
#include "rules/spells.h"

#include <vector>

namespace {

constexpr int name_width = 10;
constexpr int spell_columns = 3;
// This is one past the last index of the spell array, so code must rule it out before using the
// cursor to look up a spell.
constexpr int cancel_row = spell_list_length; // where the spell cursor goes after the last spell

// The default values stand for a place in the list with no spell: it cannot be cast and shows no
// cost.
struct SpellRow {
    int attack = no_attack;
    AttackDef def{};
    bool castable = false;
    std::string cost_text;
};

// The three stages follow one another, and input goes to the current one. Cancel steps back by one
// stage, and from the list stage it leaves the screen.
enum class Choosing { list, spell, target };

// The rows in `spells` are a copy worked out for one hero, one list and the MP at that time.
// Whatever changes one of these must call rebuild_spells, or the screen shows old costs and offers
// spells that can't be paid for.
struct SpellScreen {
    int hero = 0;
    Choosing choosing = Choosing::list;

    std::vector<NamedSpellList> lists; // on screen "Exit" follows them
    int list_cursor = 0;
    std::array<SpellRow, spell_list_length> spells; // of the list under the cursor
    int spell_cursor = 0;
    HeroTarget target;

    std::string exit = globaltext(text_id::spells_exit);
    std::string cancel = globaltext(text_id::cancel_spell);
    std::string level = globaltext(text_id::level);
    std::string has_no_spells = globaltext(text_id::has_no_spells);
    std::string mp = load_stat_names()[stat_name::mp];
};

// The exit entry has the index just after the last list, and so is entry 0 when the hero has no
// lists.
int exit_entry(const SpellScreen& screen) {
    return static_cast<int>(screen.lists.size());
}

// Needs the list cursor on a real list. On the exit entry the lookup would run past the end of the
// vector.
bool uses_level_mp(const SpellScreen& screen) {
    return screen.lists[screen.list_cursor].type == SpellListType::level_mp;
}

int mp_cost(int hero, const AttackDef& attack) {
    return mp_cost_after_focus(attack[attack_word::mp_cost],
                               hero_stats[hero].current[stat_id::focus]);
}

// With level MP, the spell's position in the list decides which counter pays, whatever its own MP
// cost says. Otherwise the hero's MP must cover the cost after focus.
bool can_pay(const SpellScreen& screen, int spell) {
    if (uses_level_mp(screen))
        return level_mp[screen.hero][spell / spells_per_level] != 0;
    return hero_stats[screen.hero].current[stat_id::mp] >=
           mp_cost(screen.hero, screen.spells[spell].def);
}

void pay(const SpellScreen& screen, int spell) {
    if (uses_level_mp(screen)) {
        --level_mp[screen.hero][spell / spells_per_level];
        return;
    }
    HeroStats& stats = hero_stats[screen.hero];
    const int left = stats.current[stat_id::mp] - mp_cost(screen.hero, screen.spells[spell].def);
    // Holds the result between 0 and the maximum. From 12 MP, a cost of 5 leaves 7; from 40 MP
    // with a maximum of 30, the same cost gives 35, which is cut to 30.
    stats.current[stat_id::mp] = minvalue(maxvalue(left, 0), stats.maximum[stat_id::mp]);
}

std::string cost_text(const SpellScreen& screen, int spell) {
    if (uses_level_mp(screen)) {
        // Levels count from 0 in the counters and from 1 on screen.
        const int level = spell / spells_per_level;
        return concat(screen.level, numbertext(level + 1), ":  ",
                      numbertext(level_mp[screen.hero][level]));
    }
    const HeroStats& stats = hero_stats[screen.hero];
    return concat(numbertext(mp_cost(screen.hero, screen.spells[spell].def)), ' ', screen.mp, ' ',
                  stats.current[stat_id::mp], '/', stats.maximum[stat_id::mp]);
}

void rebuild_spells(SpellScreen& screen) {
    // Cleared first, so that empty places, and the whole grid when the cursor is on exit, keep
    // nothing from the previous list.
    screen.spells = {};
    if (screen.list_cursor == exit_entry(screen))
        return;
    const SpellList& known = hero_spells[screen.hero][screen.lists[screen.list_cursor].list];
    const bool standing = hero_stats[screen.hero].current[stat_id::hp] != 0;
    for (int spell = 0; spell < spell_list_length; ++spell) {
        // Spells are stored one higher than their attack number, and 0 or less marks an empty
        // place. Empty places are skipped, not closed up, because the position also decides the
        // spell's level and its place in the grid.
        if (known[spell] <= 0)
            continue;
        SpellRow& row = screen.spells[spell];
        row.attack = known[spell] - 1;
        // Must be set before the two steps below: can_pay and cost_text read the definition back
        // out of screen.spells to work out the cost.
        row.def = attack_def(row.attack);
        row.castable = standing && attack_has(row.def, attack_bit::usable_outside_battle) &&
                       can_pay(screen, spell);
        row.cost_text = cost_text(screen, spell);
    }
}

// Needed at the start and after a change of hero. It ends with rebuild_spells, because the same
// cursor position may now mean another list.
void rebuild_lists(SpellScreen& screen) {
    const HeroDef def = hero_def(party_heroes[screen.hero] - 1);
    const bool hides_empty = readbit(def.bits, 0, hero_bit::hide_empty_spell_lists);
    screen.lists = named_spell_lists(screen.hero);
    std::erase_if(screen.lists, [&](const NamedSpellList& entry) {
        // Lists of other types are dropped, as they are not cast from by choice. An empty list of
        // a fitting type stays, unless the hero's definition asks for empty ones to be hidden.
        const bool chosen_by_hand =
            entry.type == SpellListType::mp || entry.type == SpellListType::level_mp;
        return !chosen_by_hand ||
               (hides_empty && count_spells_in_list(screen.hero, entry.list) == 0);
    });
    // The cursor keeps its place from hero to hero where it can. Coming from entry 3 to a hero
    // with two lists, it lands on 2, the exit entry.
    screen.list_cursor = minvalue(screen.list_cursor, exit_entry(screen));
    rebuild_spells(screen);
}

Next list_input(SpellScreen& screen) {
    if (control_pressed(control::cancel))
        return Next::leave;
    // The hero can be changed at this stage alone, so the spell and target stages can rely on one
    // hero throughout.
    if (step_between_heroes(screen.hero))
        rebuild_lists(screen);
    for (const int step : vertical_steps()) {
        screen.list_cursor = clampvalue(screen.list_cursor + step, 0, exit_entry(screen));
        play_cursor_sound();
        rebuild_spells(screen);
    }
    if (control_pressed(control::use)) {
        if (screen.list_cursor == exit_entry(screen))
            return Next::leave;
        play_accept_sound();
        screen.choosing = Choosing::spell;
        screen.spell_cursor = 0;
    }
    return Next::stay;
}

// Steps through a grid of three columns with the cancel entry below it. Up from the top row goes
// to cancel, and down from the bottom row does too, as the sum is capped there. Down from cancel
// returns to the first spell.
void move_spell_cursor(int& cursor) {
    for (const int step : vertical_steps()) {
        if (step < 0)
            cursor = cursor < spell_columns ? cancel_row : cursor - spell_columns;
        else
            cursor = cursor == cancel_row ? 0 : minvalue(cursor + spell_columns, cancel_row);
        play_cursor_sound();
    }
    // Cancel is outside the grid, so a sideways step from it would have no row to stay in.
    if (cursor == cancel_row)
        return;
    for (const int step : horizontal_steps()) {
        const int row_start = cursor - cursor % spell_columns;
        // Stays within the row: from place 5, a step right gives 3 + wrap_into(6, 3), which is
        // place 3 again. The full cursor can be passed in, as the row's start is a multiple of the
        // column count.
        cursor = row_start + wrap_into(cursor + step, spell_columns);
        play_cursor_sound();
    }
}

bool targets_self(const SpellRow& spell) {
    return spell.def[attack_word::target_class] == target_class::self;
}

void begin_targeting(SpellScreen& screen, const SpellRow& spell) {
    screen.target = {screen.hero};
    if (!next_target_hero(1, screen.target.slot, spell.attack, true))
        play_cancel_sound();
    // The value is a count of heroes, not a flag. A spell aimed at its caster skips this even if
    // its setting says all.
    if (spell.def[attack_word::target_setting] == target_setting::all && !targets_self(spell))
        screen.target.all_heroes = count_target_heroes(spell.attack);
    screen.choosing = Choosing::target;
    play_accept_sound();
}

void spell_input(SpellScreen& screen) {
    move_spell_cursor(screen.spell_cursor);
    const bool used = control_pressed(control::use);
    // The cancel entry is dealt with before the branches that look up a spell, since its index is
    // past the end of the array.
    if (control_pressed(control::cancel) || (used && screen.spell_cursor == cancel_row)) {
        screen.choosing = Choosing::list;
        play_cancel_sound();
    } else if (used && screen.spells[screen.spell_cursor].castable) {
        begin_targeting(screen, screen.spells[screen.spell_cursor]);
    } else if (used) {
        play_cancel_sound();
    }
}

// The price is paid even when nobody can be targeted.
void cast_spell(SpellScreen& screen) {
    // Targeting stays open after a cast, so the same spell can be cast again by pressing use. The
    // price is therefore tested anew before each cast, and when it can't be met the player goes
    // back to the spells.
    if (!can_pay(screen, screen.spell_cursor)) {
        screen.choosing = Choosing::spell;
        return;
    }
    pay(screen, screen.spell_cursor);
    use_attack_on_heroes(screen.spells[screen.spell_cursor].attack, screen.target.slot, screen.hero,
                         screen.target.all_heroes);
    // Brings the cost text and the castable marks up to date with the MP just spent, and with what
    // the cast did to the caster's HP.
    rebuild_spells(screen);
}

void target_input(SpellScreen& screen) {
    if (control_pressed(control::cancel)) {
        play_cancel_sound();
        screen.choosing = Choosing::spell;
        return;
    }
    const SpellRow& spell = screen.spells[screen.spell_cursor];
    // A spell aimed at its caster ignores the direction keys, so the target stays where
    // begin_targeting put it.
    if (!targets_self(spell))
        hero_target_input(screen.target, spell.attack,
                          spell.def[attack_word::target_setting] == target_setting::one_or_all);
    if (control_pressed(control::use))
        cast_spell(screen);
}

// Leaving the screen is possible from the list stage alone; the other two stages fall through to
// Next::stay.
Next spells_input(SpellScreen& screen) {
    switch (screen.choosing) {
    case Choosing::list:
        return list_input(screen);
    case Choosing::spell:
        spell_input(screen);
        break;
    case Choosing::target:
        target_input(screen);
        break;
    }
    return Next::stay;
}

void draw_divider(int y) {
    boxfill(6, y, 308, 1, ui_colors[ui::box_border(box_style::inset)], draw_page);
}

void draw_spell_details(const SpellRow& spell) {
    const std::string description = attack_description(spell.def);
    if (!description.empty())
        draw_divider(155);
    textcolours(ui_colors[ui::hint], 0);
    textdraw(spell.cost_text, 303 - text_width(spell.cost_text), 171, draw_page);
    textdraw(description, 9, 158, draw_page);
}

void draw_spell_rows(const SpellScreen& screen) {
    // While a list is being chosen, -1 matches neither a spell nor the cancel entry, so nothing is
    // highlighted and no details are drawn.
    const int cursor = screen.choosing == Choosing::list ? -1 : screen.spell_cursor;
    for (int spell = 0; spell < spell_list_length; ++spell) {
        const SpellRow& row = screen.spells[spell];
        if (spell == cursor)
            textcolours(choice_colour(row.castable), ui_colors[ui::highlight]);
        else
            textcolours(ui_colors[row.castable ? ui::normal : ui::unavailable], 0);
        // Place 4 is in column 1 of row 1, and so is drawn at x 116, y 98.
        textdraw(fit_text_width(attack_name(row.def), " ", name_width),
                 12 + 104 * (spell % spell_columns), 90 + 8 * (spell / spell_columns), draw_page);
    }
    const bool on_cancel = cursor == cancel_row;
    textcolours(choice_colour(on_cancel), on_cancel ? ui_colors[ui::highlight] : 0);
    textdraw(screen.cancel, 16, 171, draw_page);
    if (is_index(cursor, spell_list_length))
        draw_spell_details(screen.spells[cursor]);
}

void draw_list_names(const SpellScreen& screen) {
    // Runs one past the last list to take in the exit entry, whose name comes from the screen and
    // not from the vector.
    for (int entry = 0; entry <= exit_entry(screen); ++entry) {
        const bool selected = entry == screen.list_cursor;
        textcolours(choice_colour(selected && screen.choosing == Choosing::list),
                    selected ? ui_colors[ui::highlight_alternate] : 0);
        const std::string& name =
            entry == exit_entry(screen) ? screen.exit : screen.lists[entry].name;
        textdraw(fit_text_width(name, " ", name_width), 21, 25 + 10 * entry, draw_page);
    }
}

void draw_spells(const SpellScreen& screen) {
    centerboxdithered(160, 100, 312, 184, box_style::panel, draw_page);
    centerbox(206, 36, 200, 20, box_style::inset, draw_page);
    centerbox(60, 50, 82, 60, box_style::inset, draw_page);
    centerbox(160, 133, 308, 94, box_style::inset, draw_page);
    draw_divider(168);
    if (screen.list_cursor != exit_entry(screen))
        draw_spell_rows(screen);
    draw_list_names(screen);

    const std::string& name = hero_names[screen.hero];
    if (screen.lists.empty())
        textaround(concat(name, ' ', screen.has_no_spells), 160, 120, ui_colors[ui::heading],
                   draw_page);
    textaround(name, 206, 31, ui_colors[ui::heading], draw_page);
    // Drawn last, so that the target box lies on top of the lists and spells.
    if (screen.choosing == Choosing::target)
        draw_hero_targets(screen.target, 196);
}

} // namespace

void spell_screen(int slot) {
    SpellScreen screen{.hero = slot};
    // Must come before the loop, since both input and drawing read the lists and rows it fills.
    rebuild_lists(screen);
    play_accept_sound();
    run_screen(
        {.input = [&] { return spells_input(screen); }, .draw = [&] { draw_spells(screen); }});
    play_cancel_sound();
    drop_pending_input();
}
