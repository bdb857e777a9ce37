// Commands for heroes' spells. A spell is attack + 1, as the spell lists hold it.
#include "commands/argument_checks.h"
#include "commands/command_state.h"
#include "commands/counting.h"
#include "commands/families.h"
#include "engine/debug_log.h"
#include "engine/text.h"
#include "gamedata/general.h"
#include "rules/experience.h"
#include "rules/spells.h"

namespace {

using List = Index<spell_list_count>;
using Position = Index<spell_list_length>;

bool try_to_learn_spell(NearestSlot slot, int spell, int learn_method) {
    return trylearn(slot, spell, learn_method);
}

// Goes through all of the hero's lists without stopping at the first match, so a spell held
// several times is gone completely afterwards.
bool remove_spell(NearestSlot slot, int spell) {
    bool removed = false;
    for (SpellList& list : hero_spells[slot]) {
        for (int& entry : list) {
            if (entry != spell)
                continue;
            // 0 marks a free position. The entries behind it are not moved up, so the other spells
            // keep the positions that spell_at and set_spell_at use.
            entry = 0;
            removed = true;
        }
    }
    return removed;
}

int spell_at(Slot slot, List list, Position position) {
    return hero_spells[slot][list][position];
}

// A spell of 0 empties the position; a negative one is ignored.
void set_spell_at(Slot slot, List list, Position position, int spell) {
    if (spell >= 0)
        hero_spells[slot][list][position] = spell;
}

// Free positions hold 0, so without the test for spell > 0 a question about spell 0 would be
// answered yes by the first gap in a list.
bool has_spell(NearestSlot slot, int spell) {
    for (const SpellList& list : hero_spells[slot])
        for (const int entry : list)
            if (spell > 0 && entry == spell)
                return true;
    return false;
}

// Unlike the other spell commands here, this one writes to the debug log when the slot is empty.
// Spell 0 means no spell and is refused before the rules are asked.
bool could_learn_spell(NearestSlot slot, int spell, int learn_method) {
    if (!slot_occupied(slot)) {
        debuglogwrite(concat("can learn spell: fail on empty party slot ", slot.value));
        return false;
    }
    return spell > 0 && can_learn_spell(slot, spell, learn_method);
}

// Gives an attack's id, not a spell.
int newly_learned_spell(Slot slot, int n) {
    // The whole reserve shares one record of what was learned.
    if (slot >= active_party_size && slot != last_levelled_slot)
        return 0;
    // Gathered list by list and, within a list, by position; that order decides which attack n
    // refers to. Subtracting one turns the stored spell into an attack's id, so an entry of 8
    // gives attack 7.
    std::vector<int> attacks;
    for (int list = 0; list < spell_list_count; ++list)
        for (int position = 0; position < spell_list_length; ++position)
            if (spell_just_learned(slot, list, position))
                attacks.push_back(hero_spells[slot][list][position] - 1);
    return nth_or_count(attacks, n);
}

// Shared by the getter and the setter, so both accept the same slots and levels. The command's
// name is passed along for the checks. The level is looked at only when the slot has passed.
bool check_level_mp(int slot, int level, std::string_view command) {
    return check_hero_slot(slot, command) &&
           rangecheck(level, 0, spell_level_count - 1, command, "mp level");
}

// A refused slot or level gives 0, which a script can't tell from a level without any MP left.
int get_level_mp(int slot, int level) {
    return check_level_mp(slot, level, "get level mp") ? level_mp[slot][level] : 0;
}

void set_level_mp(int slot, int level, int value) {
    if (check_level_mp(slot, level, "set level mp"))
        level_mp[slot][level] = value;
}

// Takes an attack's id, not a spell: a result of newly_learned_spell fits as it is, while one from
// spell_at needs 1 taken off. The checks come first in the chain, so the attack is used only when
// all three arguments have passed. no_slot is handed to the caster's check alone; the target has
// to be a real slot.
bool outside_battle_cure(int attack, int target, int caster) {
    constexpr std::string_view name = "outside battle cure";
    return rangecheck(attack, 0, gen[gen_word::last_attack], name, "attack ID") &&
           check_hero_slot(target, name) && check_hero_slot(caster, name, no_slot) &&
           use_attack_on_heroes(attack, target, caster, 0);
}

} // namespace

// Command::can_learn_spell runs could_learn_spell, which adds its own checks and then calls the
// rules' can_learn_spell.
const CommandFamily spell_commands{
    {Command::try_to_learn_spell, try_to_learn_spell},
    {Command::remove_spell, remove_spell},
    {Command::spell_at, spell_at},
    {Command::set_spell_at, set_spell_at},
    {Command::has_spell, has_spell},
    {Command::can_learn_spell, could_learn_spell},
    {Command::newly_learned_spell, newly_learned_spell},
    {Command::get_level_mp, get_level_mp},
    {Command::set_level_mp, set_level_mp},
    {Command::outside_battle_cure, outside_battle_cure},
};
