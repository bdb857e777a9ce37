/*
 * Offers small stateless helpers for picking random slots, measuring and checking combatants,
 * scaling values and drawing a line of text.
 */
#include "battle/utilities.h"

#include "battle/targets.h"
#include "engine/font.h"
#include "engine/pages.h"
#include "engine/random.h"
#include "engine/ui_colors.h"

#include <cmath>

namespace {

int random_slot(bool of_a_hero) {
    return of_a_hero ? random_below(active_party_size)
                     : first_enemy_slot + random_below(formation_entry_count);
}

} // namespace

int random_slot_own_side(int slot) {
    return random_slot(is_hero_slot(slot));
}

// Passing is_enemy_slot turns the side round: an enemy's slot asks for a hero, a hero's slot for
// an enemy.
int random_slot_other_side(int slot) {
    return random_slot(is_enemy_slot(slot));
}

int slot_distance(const BattleState& battle, int a, int b) {
    return round_even(std::sqrt(slot_distance_squared(battle, a, b)));
}

bool slot_alive_and_visible(const BattleState& battle, int slot) {
    return battle.sprites[slot].visible && hp_of(battle, slot) > 0;
}

int scale_clamp16(int value, double factor) {
    // The product is rounded before it is clamped: 20000 * 2.0 gives 40000, which becomes 32767.
    return clampvalue(round_even(static_cast<long double>(value) * factor), INT16_MIN, INT16_MAX);
}

void draw_status_line(std::string_view text) {
    const std::string line = fit_text_width(text, " ", page_width / character_width);
    textcolours(ui_colors[ui::heading], ui_colors[ui::outline]);
    // Drawn on the page being shown as well, the line is visible without waiting for a page flip.
    for (const int page : {show_page, draw_page})
        textdraw(line, 0, 191, page);
}
