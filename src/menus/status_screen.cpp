// The status screen: a hero's stats and elements, and the way to renaming it.
#include "engine/controls.h"
#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/numbers.h"
#include "engine/words.h"
#include "gamedata/global_texts.h"
#include "menus/hero_pieces.h"
#include "menus/screen_loop.h"
#include "menus/screens.h"
#include "rules/equipment.h"
#include "rules/sounds.h"

#include <cstdlib>
#include <vector>

namespace {

namespace sheet {
// The numbers give the order in which the use button turns the sheets, and status_input wraps from
// renaming back to stats. Stats and renaming must stay the lowest and highest, as they are the
// limits of that wrap.
constexpr int stats = 0;
constexpr int elements = 1;
constexpr int renaming = 2;
} // namespace sheet

constexpr int element_lines_in_view = 11;

// The flags and element lines belong to the current hero and are filled by refresh. The names and
// captions are loaded once, when the screen opens, and serve whichever hero is shown.
struct StatusScreen {
    int hero = 0;
    int shown = sheet::stats;
    int scroll = 0;

    bool uses_mp = false, uses_level_mp = false;
    bool may_rename = false;
    std::vector<std::string> element_lines;

    StatNames names = load_stat_names();
    std::string level = globaltext(text_id::level);
    std::string experience_for_next =
        concat(globaltext(text_id::experience), ' ', globaltext(text_id::for_next));
};

bool has_spell_list(int hero, SpellListType type) {
    for (const NamedSpellList& list : named_spell_lists(hero))
        if (list.type == type)
            return true;
    return false;
}

// Lists weaknesses first, then resistances, then absorbed elements, so an element with several of
// these bits gets several lines. The result has at least one line, because a hero without effects
// gets the notice instead.
std::vector<std::string> describe_elements(const ElementBits& bits, const StatNames& names) {
    std::vector<std::string> lines;
    const auto describe = [&](int first_bit, const GlobalText& caption) {
        for (int element = 0; element < element_count; ++element)
            if (readbit(bits, 0, first_bit + element))
                lines.push_back(
                    concat(globaltext(caption), ' ', names[stat_name::first_element + element]));
    };
    describe(element_bit::weak_to, text_id::weak_to);
    describe(element_bit::strong_to, text_id::strong_to);
    describe(element_bit::absorbs, text_id::absorbs);
    if (lines.empty())
        lines.push_back(globaltext(text_id::no_elemental_effects));
    return lines;
}

// Must follow a change of hero, or the sheet would mix the new hero's stats with the old one's
// elements, MP lines and right to be renamed.
void refresh(StatusScreen& screen) {
    screen.uses_mp = has_spell_list(screen.hero, SpellListType::mp);
    screen.uses_level_mp = has_spell_list(screen.hero, SpellListType::level_mp);

    const ElementBits bits = combine_hero_element_bits(screen.hero);
    // The same combined set of bits answers both questions, the right to be renamed and the
    // elements.
    screen.may_rename = readbit(bits, 0, hero_bit::rename_from_status);
    screen.element_lines = describe_elements(bits, screen.names);
}

int element_line_count(const StatusScreen& screen) {
    return static_cast<int>(screen.element_lines.size());
}

Next status_input(StatusScreen& screen) {
    if (control_pressed(control::cancel))
        return Next::leave;
    if (control_pressed(control::use)) {
        screen.shown = wrapstep(screen.shown, sheet::stats, sheet::renaming, 1);
        play_cursor_sound();
    }
    if (step_between_heroes(screen.hero))
        refresh(screen);
    for (const int step : vertical_steps()) {
        // With 15 lines and 11 in view, scrolling stops at 4. With 11 lines or fewer the limit is
        // 0 and the list stays put.
        const int last_scroll = maxvalue(element_line_count(screen) - element_lines_in_view, 0);
        screen.scroll =
            step < 0 ? maxvalue(screen.scroll - 1, 0) : minvalue(screen.scroll + 1, last_scroll);
        play_cursor_sound();
    }
    return Next::stay;
}

void write_centred(std::string_view text, int x, int y) {
    textaround(text, x, y, ui_colors[ui::heading], draw_page);
}

void draw_header(const StatusScreen& screen) {
    const int level = hero_stats[screen.hero].current[in_current::level];
    // What is shown is the experience still missing, not the total gathered.
    const int to_go = hero_exp[screen.hero].needed - hero_exp[screen.hero].gathered;
    centerbox(160, 36, 260, 40, box_style::notice, draw_page);
    write_centred(hero_names[screen.hero], 160, 20);
    write_centred(screen.level + numbertext(level), 160, 30);
    write_centred(concat(to_go, ' ', screen.experience_for_next, ' ', screen.level), 160, 40);
}

// Four of the eight counters.
std::string level_mp_line(int hero, int first) {
    // The sign is dropped, so a counter of -2 would be shown as 2.
    const auto left = [&](int offset) { return std::llabs(level_mp[hero][first + offset]); };
    return concat(left(0), '/', left(1), '/', left(2), '/', left(3));
}

void draw_stat_column(const StatusScreen& screen) {
    centerbox(84, 120, 140, 120, box_style::notice, draw_page);
    // Starts at attack, which takes the first row at y 62, with ten pixels to the next. HP and MP
    // have their own place in the other column, where they are shown with their maximum.
    for (int stat = stat_id::attack; stat < stat_count; ++stat) {
        const int y = 62 + 10 * (stat - stat_id::attack);
        const int colour = ui_colors[ui::heading];
        textoutlined(screen.names[stat_name::of_stat[stat]], 20, y, colour, draw_page);
        textendingat(numbertext(hero_stats[screen.hero].current[stat]), 148, y, colour, draw_page);
    }
}

// HP and money are shown for whichever hero is on view. The two MP parts have fixed places and are
// left blank when the hero has no spell list of that type; a hero with both types gets both.
void draw_reserves_column(const StatusScreen& screen) {
    const StatNames& names = screen.names;
    centerbox(236, 120, 140, 120, box_style::notice, draw_page);
    write_centred(names[stat_name::hp], 236, 65);
    write_centred(stat_out_of_maximum(screen.hero, stat_id::hp), 236, 75);
    if (screen.uses_mp) {
        write_centred(names[stat_name::mp], 236, 95);
        write_centred(stat_out_of_maximum(screen.hero, stat_id::mp), 236, 105);
    }
    if (screen.uses_level_mp) {
        write_centred(concat(screen.level, ' ', names[stat_name::mp]), 236, 125);
        write_centred(level_mp_line(screen.hero, 0), 236, 135);
        write_centred(level_mp_line(screen.hero, spell_level_count / 2), 236, 145);
    }
    textaround(concat(gold, ' ', names[stat_name::money]), 236, 167, ui_colors[ui::money],
               draw_page);
}

void draw_element_lines(const StatusScreen& screen) {
    const int end = minvalue(screen.scroll + element_lines_in_view, element_line_count(screen));
    for (int line = screen.scroll; line < end; ++line)
        textoutlined(screen.element_lines[line], 20, 62 + 10 * (line - screen.scroll),
                     ui_colors[ui::heading], draw_page);
}

// Takes the screen as changeable because drawing the renaming sheet runs the naming screen and
// then switches sheets.
void draw_status(StatusScreen& screen) {
    centerboxdithered(160, 100, 304, 184, box_style::panel, draw_page);
    draw_header(screen);
    if (screen.shown == sheet::stats) {
        draw_stat_column(screen);
        draw_reserves_column(screen);
        return;
    }
    centerbox(160, 120, 292, 120, box_style::notice, draw_page);
    if (screen.shown == sheet::elements) {
        draw_element_lines(screen);
    } else if (screen.may_rename) {
        name_hero_screen(screen.hero); // here, so that it stands on the empty sheet
        // Without this the next frame would open the naming screen again. A hero who may not be
        // renamed gets the empty sheet until use is pressed once more.
        screen.shown = sheet::stats;
    }
}

} // namespace

void status_screen(int slot) {
    StatusScreen screen{.hero = slot};
    // Comes before the loop because the first frame already reads the values it fills.
    refresh(screen);
    play_accept_sound();
    run_screen(
        {.input = [&] { return status_input(screen); }, .draw = [&] { draw_status(screen); }});
    play_cancel_sound();
    // The press that closed the sheet is cleared, so that it does not also act on the menu behind
    // it.
    controlsclearusecancel();
}
