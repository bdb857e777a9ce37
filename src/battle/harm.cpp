/*
 * Starts the texts that show harm, and changes HP directly with harm counted as positive and
 * healing as negative.
 */
#include "battle/harm.h"

#include "engine/text.h"
#include "gamedata/general.h"

#include <cstdlib>
#include <utility>

namespace {
constexpr int harm_text_ticks = 7;
} // namespace

void show_harm_text(BattleState& battle, int slot, std::string text) {
    HarmText& harm = battle.combatants[slot].harm;
    harm.text = std::move(text);
    harm.timer = harm_text_ticks;
    harm.x = centre_x(battle.sprites[slot]);
    harm.y = centre_y(battle.sprites[slot]);
}

std::string harm_number(int amount, bool gained) {
    // The wider llabs is used because the lowest int has no positive counterpart in int.
    return concat(gained ? "+" : "", std::llabs(amount));
}

void apply_harm(BattleState& battle, int amount, int slot) {
    show_harm_text(battle, slot, harm_number(amount, amount < 0));
    // Unlike an attack's, this cap spares healing and does not show in the number.
    if (gen[gen_word::damage_cap] > 0)
        amount = minvalue(amount, gen[gen_word::damage_cap]);
    CombatantStats& stats = battle.stats[slot];
    int& hp = stats.current[stat_id::hp];
    // Healing 50 at 80 of 100 HP stops at 100, and harm of 200 stops at 0.
    hp = clampvalue(hp - amount, 0, stats.maximum[stat_id::hp]);
}
