// Commands for who is in the party, and where.
#include "commands/families.h"
#include "gamedata/general.h"
#include "rules/party.h"
#include "rules/tags.h"
#include "rules/walkabouts.h"

namespace {

// Party slots hold a hero's number plus one, so a slot that holds 0 gives -1 by the same
// subtraction. A slot number outside the party gives it as well.
constexpr int no_hero = -1;

int hero_in_slot(int slot) {
    return is_index(slot, party_size) ? party_heroes[slot] - 1 : no_hero;
}

int slot_of_hero(int hero) {
    // Without this test -1 would be looked up as 0, the value that hero_in_slot reads as nobody.
    return hero >= 0 ? find_hero_slot(hero + 1) : no_slot;
}

// Ranks count only the heroes who walk, slots the whole party, so a rank has to be turned into a
// slot first.
int nth_active_hero(int rank) {
    return hero_in_slot(caterpillar_slot(rank));
}

// Of a hero who walks in the caterpillar twice, the later place.
int caterpillar_rank(int hero) {
    // Searches from the back, so with three active heroes it tries ranks 2, 1 and 0. When the hero
    // is not among them, rank runs down to -1 and that is the answer.
    int rank = active_hero_count() - 1;
    while (rank >= 0 && nth_active_hero(rank) != hero)
        --rank;
    return rank;
}

void recruit_hero(int hero) {
    const int slot = slot_for_new_hero();
    // An unknown hero or a full party leaves everything as it was, and the script is told nothing.
    if (!in_range(hero, 0, gen[gen_word::last_hero]) || slot == no_slot)
        return;
    add_hero(hero + 1, slot);
    // Comes after the change to the party, as the walkabouts are loaded for whoever is in it now.
    load_party_walkabouts();
}

void remove_hero(Clamped<0, std::ssize(hero_tag_numbers) - 1> hero) {
    dismiss_hero(hero + 1);
    load_party_walkabouts();
}

void move_hero_to_reserve(int hero) {
    // A hero who is not in the party is passed over, so send_hero_to_reserve gets only heroes who
    // have a slot.
    if (slot_of_hero(hero) != no_slot)
        send_hero_to_reserve(hero + 1);
}

void move_hero_to_active(int hero) {
    if (slot_of_hero(hero) != no_slot)
        bring_hero_in(hero + 1);
}

void set_lock(int hero, bool locked) {
    if (const int slot = slot_of_hero(hero); slot != no_slot)
        set_hero_locked(slot, locked);
}

} // namespace

// For leading_hero, no_hero is raised to 0, so that answer stands for hero 0 as well as for
// nobody. The other lookups let -1 through.
const CommandFamily party_commands{
    {Command::leading_hero, [] { return maxvalue(nth_active_hero(leader), 0); }},
    {Command::rank_of_hero, caterpillar_rank},
    {Command::slot_of_hero, slot_of_hero},
    {Command::hero_in_slot, hero_in_slot},
    {Command::hero_at_rank, nth_active_hero},
    {Command::free_active_slots, [] { return active_party_size - active_hero_count(); }},
    {Command::recruit_hero, recruit_hero},
    {Command::dismiss_hero, remove_hero},
    {Command::move_hero_to_reserve, move_hero_to_reserve},
    {Command::move_hero_to_active, move_hero_to_active},
    {Command::swap_slots, [](NearestSlot a, NearestSlot b) { swap_party_slots(a, b); }},
    {Command::lock_hero, [](int hero) { set_lock(hero, true); }},
    {Command::unlock_hero, [](int hero) { set_lock(hero, false); }},
};
