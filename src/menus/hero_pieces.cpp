/*
 * Moves a selection between active heroes, collects what menus show about them, and draws their
 * walkabouts, target list and battle pictures. The functions work on the shared party state and
 * keep none of their own; a selection lives with the caller, which passes it in by reference.
 * Input functions change that selection and drawing functions then read it to mark the hero on
 * draw_page.
 */
#include "menus/hero_pieces.h"

#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/numbers.h"
#include "gamedata/palettes.h"
#include "gamedata/walkers.h"
#include "menus/screen_loop.h"
#include "rules/party.h"
#include "rules/sounds.h"
#include "rules/spells.h"
#include "rules/walkabouts.h"

#include <cstdlib>

namespace {

// Without any hero it comes round to where it started.
int next_active_slot(int slot, int step) {
    // The number of tries is bounded so that an empty party cannot loop forever. With heroes in
    // slots 0 and 2, a step of 1 from 0 passes slot 1 and stops at 2.
    for (int tries = 0; tries < active_party_size; ++tries) {
        slot = wrapstep(slot, 0, active_party_size - 1, step);
        if (slot_occupied(slot))
            break;
    }
    return slot;
}

} // namespace

int first_active_slot() {
    return maxvalue(find_hero_slot(any_hero, 0, active_party_size - 1), 0);
}

// The result reports the key press, not a change: with a single hero the slot comes back the same,
// and the sound and true still follow.
bool step_between_heroes(int& slot) {
    const std::vector<int> steps = horizontal_steps();
    for (const int step : steps) {
        slot = next_active_slot(slot, step);
        play_cursor_sound();
    }
    return !steps.empty();
}

std::string stat_out_of_maximum(int slot, int stat) {
    const HeroStats& stats = hero_stats[slot];
    return concat(std::llabs(stats.current[stat]), '/', std::llabs(stats.maximum[stat]));
}

std::string equipment_slot_name(int equipment_slot, const StatNames& names) {
    if (equipment_slot == weapon_slot)
        return globaltext(text_id::weapon);
    // Armour slots follow the weapon, so equipment slot 1 takes the first armour name.
    return names[stat_name::first_armour_slot + equipment_slot - 1];
}

std::vector<NamedSpellList> named_spell_lists(int slot) {
    const HeroDef def = hero_def(party_heroes[slot] - 1);
    std::vector<NamedSpellList> lists;
    for (const int entry : hero_battle_menu[slot]) {
        if (!battle_menu_entry::is_spell_list(entry))
            continue;
        // This index into the hero's definition is kept in the result, because skipped entries
        // make a position in the returned vector differ from it.
        const int list = battle_menu_entry::spell_list(entry);
        if (!def.list_names[list].empty())
            lists.push_back({def.list_names[list], list, def.list_types[list]});
    }
    return lists;
}

void draw_hero_walkabout(int slot, bool walking, int x, int y) {
    // Walkers are numbered without gaps: with heroes in slots 0 and 2, slot 2 counts two heroes
    // and uses walker 1. The slot must be occupied, or the count would point at an earlier hero's
    // walker or at -1.
    const int walker = count_heroes_in_slots(0, slot) - 1;
    const int frame = walking ? screen_frame % walk_frame_count : 0;
    draw_walker(walker, walkabout_picture(direction::down, frame), x, y, draw_page);
}

void hero_target_input(HeroTarget& target, int attack, bool may_take_all) {
    // While all heroes are targeted, up and down do nothing and the single mark keeps its place
    // for switching back.
    if (target.all_heroes == 0) {
        for (const int step : vertical_steps()) {
            next_target_hero(step, target.slot, attack, false);
            play_cursor_sound();
        }
    }
    // Several steps in one frame still switch once.
    if (may_take_all && !horizontal_steps().empty())
        target.all_heroes = target.all_heroes == 0 ? count_target_heroes(attack) : 0;
}

void draw_hero_targets(const HeroTarget& target, int centre_x) {
    const int left = centre_x - 76;
    centerbox(centre_x, 47, 160, 88, box_style::inset, draw_page);
    if (target.all_heroes != 0)
        boxfill(left, 8, 152, 80, ui_colors[flash() ? ui::highlight_alternate : ui::background],
                draw_page);
    else if (target.slot != no_slot)
        boxfill(left, 8 + 20 * target.slot, 152, 20, ui_colors[ui::highlight_alternate], draw_page);

    for (int slot = 0; slot < active_party_size; ++slot) {
        if (!slot_occupied(slot))
            continue;
        const bool marked = slot == target.slot;
        draw_hero_walkabout(slot, marked, left + 5, 8 + 20 * slot);
        textoutlined(stat_out_of_maximum(slot, stat_id::hp), left + 35, 16 + 20 * slot,
                     choice_colour(marked), draw_page);
    }
}

BattlePicture load_battle_picture(int picture, int palette) {
    std::array<int, palette_slot_words> words{};
    loadspritepalette(words, 0, palette, SpriteKind::hero, picture);

    BattlePicture loaded{load_sprite_frames(SpriteKind::hero, picture)};
    // The palette arrives packed in words, in a local buffer, and is spread out here to one byte
    // per colour.
    for (int colour = 0; colour < std::ssize(loaded.palette); ++colour)
        loaded.palette[colour] = static_cast<std::uint8_t>(arraygetbyte(words, colour));
    return loaded;
}

void draw_battle_picture(const BattlePicture& picture, int frame, int x, int y) {
    if (const SpriteFrame* image = frameat(picture.frames, frame))
        framedraw(image, &picture.palette, x, y, 1, true, draw_page);
}
