// Commands for a hero's stats, looks and experience.
#include "commands/command_state.h"
#include "commands/families.h"
#include "gamedata/general.h"
#include "gamedata/palettes.h"
#include "rules/experience.h"
#include "rules/walkabouts.h"

namespace {

// The current values and the maximums; for looks, those in battle and those on the map.
using Row = Clamped<0, 1>;
using Stat = Clamped<0, basic_hero_values - 1>;
constexpr int current_row = 0;
constexpr int battle_row = 0;

// As the slot that is given experience: the living active heroes share it.
constexpr int whole_party = -1;

// Returns a reference, so that reading and writing a stat share one choice of row. Row is clamped:
// 7 means the maximums and -2 the current values.
int& stat_of(int slot, int stat, Row row) {
    return row == current_row ? hero_stats[slot].current[stat] : hero_stats[slot].maximum[stat];
}

// The two pictures are separate fields in separate halves of the hero's stats, so the row picks a
// field as well as a half.
int& picture_of(int slot, Row row) {
    return row == battle_row ? hero_stats[slot].current[in_current::battle_picture]
                             : hero_stats[slot].maximum[in_maximum::walkabout_picture];
}

int& palette_of(int slot, Row row) {
    return row == battle_row ? hero_stats[slot].current[in_current::battle_palette]
                             : hero_stats[slot].maximum[in_maximum::walkabout_palette];
}

int& level_of(int slot) {
    return hero_stats[slot].current[in_current::level];
}

int& levels_gained_by(int slot) {
    return hero_stats[slot].maximum[in_maximum::levels_gained];
}

int hero_stat(NearestSlot slot, Stat stat, Row row) {
    return stat_of(slot, stat, row);
}

// The value is stored as given. Neither row is adjusted to the other, so a current value may
// exceed its maximum.
void set_hero_stat(NearestSlot slot, Stat stat, int value, Row row) {
    stat_of(slot, stat, row) = value;
}

void set_hero_picture(Slot slot, int picture, Row row) {
    // Battle and walkabout pictures are numbered apart, so the limit has to follow the row.
    const int last =
        gen[row == battle_row ? gen_word::last_hero_picture : gen_word::last_walkabout_picture];
    picture_of(slot, row) = clampvalue(picture, 0, last);
    // Only the active party's walkabouts are loaded again; a change further back in the party is
    // just stored.
    if (slot < active_party_size)
        load_party_walkabouts();
}

void set_hero_palette(Slot slot, Clamped<default_palette, INT16_MAX> palette, Row row) {
    palette_of(slot, row) = palette;
    if (slot < active_party_size)
        load_party_walkabouts();
}

void set_level(Slot slot, int level) {
    if (level < 0)
        return;
    last_levelled_slot = slot;
    // The difference must be taken before the level is overwritten. Going from level 5 to 8
    // records 3 levels gained, and from 8 to 5 records -3.
    levels_gained_by(slot) = level - level_of(slot);
    level_of(slot) = level;
    // Experience towards the next level starts again from nothing, whatever was gathered before.
    hero_exp[slot] = {0, exp_for_next_level(level)};
    apply_level_up(slot);
}

void share_experience(int amount) {
    const int living = count_living_heroes();
    // With nobody alive the divisor is 1, which avoids a division by zero; the loop then gives no
    // one a share. An amount of 100 among 3 living heroes is 33 each.
    const int share = round_even(static_cast<long double>(amount) / maxvalue(living, 1));
    for (int slot = 0; slot < active_party_size; ++slot) {
        // A fallen hero gets no share, and the count of levels gained is cleared so that one from
        // an earlier award does not linger.
        if (hero_stats[slot].current[stat_id::hp] > 0)
            give_hero_exp(slot, share);
        else
            levels_gained_by(slot) = 0;
        apply_level_up(slot);
    }
}

void award_experience(Within<whole_party, last_party_slot> slot, int amount) {
    // Recorded before the branch, so an award to the whole party leaves -1 here.
    last_levelled_slot = slot;
    if (slot == whole_party) {
        share_experience(amount);
        return;
    }
    give_hero_exp(slot, amount);
    apply_level_up(slot);
}

// The gathered amount counts only from the start of the current level. If reaching that level
// takes 300 and 40 have been gathered since, the answer is 340.
int experience_earned(Slot slot) {
    return exp_to_reach_level(level_of(slot)) + hero_exp[slot].gathered;
}

int experience_still_needed(Slot slot) {
    return hero_exp[slot].needed - hero_exp[slot].gathered;
}

// A negative total changes nothing, not even the slot remembered as last levelled. What is handed
// on to set_hero_level is total experience, not a level.
void set_total_experience(Slot slot, int total, bool forget_spells) {
    if (total < 0)
        return;
    last_levelled_slot = slot;
    set_hero_level(slot, total, forget_spells);
}

} // namespace

// Reading a picture or palette takes the nearest slot, while setting one refuses a slot out of
// range.
const CommandFamily hero_commands{
    {Command::hero_stat, hero_stat},
    {Command::set_hero_stat, set_hero_stat},
    {Command::hero_picture, [](NearestSlot slot, Row row) { return picture_of(slot, row); }},
    {Command::set_hero_picture, set_hero_picture},
    {Command::hero_palette, [](NearestSlot slot, Row row) { return palette_of(slot, row); }},
    {Command::set_hero_palette, set_hero_palette},
    {Command::set_level, set_level},
    {Command::award_experience, award_experience},
    {Command::levels_gained, [](NearestSlot slot) { return levels_gained_by(slot); }},
    {Command::experience_earned, experience_earned},
    {Command::experience_for_level, exp_to_reach_level},
    {Command::experience_still_needed, experience_still_needed},
    {Command::set_total_experience, set_total_experience},
};
