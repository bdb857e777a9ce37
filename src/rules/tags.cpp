/*
 * Stores tags as bits, evaluates conditions on them, and derives the automatic tags from the party
 * and its items. build_tag_caches has to copy the tag numbers out of the definitions before the
 * update functions can use them. Those functions clear tags first and then set the ones that
 * apply, so a tag goes off again once its reason is gone. NPC visibility follows from the tags as
 * they stand, so it must be refreshed after they change.
 */
#include "rules/tags.h"

#include "engine/debug_log.h"
#include "engine/words.h"
#include "gamedata/general.h"
#include "gamedata/inventory_slots.h"
#include "gamedata/items.h"
#include "gamedata/npcs.h"
#include "gamedata/party_state.h"
#include "gamedata/script_state.h"
#include "rules/party.h"

namespace {

// Numbers below 2 name no usable tag, so a definition that leaves a tag at 0 changes nothing.
void set_automatic_tag(int tag, bool on) {
    if (tag >= first_free_tag)
        set_tag(tag, on);
}

int last_tagged_hero() {
    // Heroes beyond the table get no automatic tags.
    return minvalue(gen[gen_word::last_hero], std::ssize(hero_tag_numbers) - 1);
}

// Items beyond the table have no tags.
ItemTags tags_of_item(int item) {
    return is_index(item, std::ssize(item_tag_numbers)) ? item_tag_numbers[item] : ItemTags{};
}

void update_tags_of_hero(int hero, bool leads) {
    const HeroTags& tags = hero_tag_numbers[hero];
    for (const int tag : {tags.owned, tags.alive, tags.leader, tags.active})
        set_automatic_tag(tag, false);

    for (int slot = 0; slot < party_size; ++slot) {
        // A hero can be in several slots, and what holds for one copy is enough: one with HP other
        // than 0 sets the alive tag.
        if (party_heroes[slot] != hero + 1)
            continue;
        set_automatic_tag(tags.owned, true);
        if (hero_stats[slot].current[stat_id::hp] != 0)
            set_automatic_tag(tags.alive, true);
        if (leads)
            set_automatic_tag(tags.leader, true);
        if (slot < active_party_size)
            set_automatic_tag(tags.active, true);
    }
}

} // namespace

bool tag_is_set(int tag) {
    return indexcheck(tag, tag_count, "tag") && readbit(tag_bits, 0, tag);
}

void set_tag(int tag, bool on) {
    if (indexcheck(tag, tag_count, "tag"))
        setbit(tag_bits, 0, tag, on);
}

void apply_tag_change(int change) {
    // Changes of -1, 0 and 1 match neither branch and do nothing.
    if (change >= first_free_tag)
        set_tag(change, true);
    else if (change <= -first_free_tag)
        set_tag(-change, false);
}

bool tag_condition_holds(int condition, bool fallback) {
    // Numbers beyond -2047..2047 are treated like 0, so they never reach the tag lookup.
    if (condition == 0 || !in_range(condition, 1 - tag_count, tag_count - 1))
        return fallback;
    // Answered without a lookup, so the bits of tags 0 and 1 have no influence.
    if (condition == 1 || condition == -1)
        return condition < 0;
    return condition > 0 ? tag_is_set(condition) : !tag_is_set(-condition);
}

bool both_conditions_hold(int first, int second) {
    return tag_condition_holds(first, true) && tag_condition_holds(second, true);
}

void clear_tag_caches() {
    // Building overwrites only the entries up to the last hero and item, so clearing is what
    // removes numbers beyond them.
    hero_tag_numbers = {};
    item_tag_numbers = {};
}

void build_tag_caches() {
    for (int hero = 0; hero <= last_tagged_hero(); ++hero)
        hero_tag_numbers[hero] = hero_def(hero).tags;

    const int last_item = minvalue(gen[gen_word::last_item], std::ssize(item_tag_numbers) - 1);
    for (int id = 0; id <= last_item; ++id) {
        const ItemDef item = item_def(id);
        item_tag_numbers[id] = {item[item_word::owned_tag], item[item_word::in_inventory_tag],
                                item[item_word::equipped_tag],
                                item[item_word::equipped_by_active_tag]};
    }
}

void update_hero_tags() {
    // The leader is whoever stands in the first occupied active slot, which need not be slot 0.
    const int leader_slot = caterpillar_slot(0);
    for (int hero = 0; hero <= last_tagged_hero(); ++hero)
        update_tags_of_hero(hero, leader_slot != no_slot && party_heroes[leader_slot] == hero + 1);
}

void update_item_tags() {
    // Everything is cleared before anything is set, so a tag shared by several items ends up on if
    // one of them qualifies.
    for (const ItemTags& tags : item_tag_numbers)
        for (const int tag :
             {tags.owned, tags.in_inventory, tags.equipped, tags.equipped_by_active})
            set_automatic_tag(tag, false);

    for (const InventorySlot& held : inventory) {
        if (!held.used)
            continue;
        set_automatic_tag(tags_of_item(held.item).owned, true);
        set_automatic_tag(tags_of_item(held.item).in_inventory, true);
    }

    for (int slot = 0; slot < party_size; ++slot) {
        for (const int worn : hero_equipment[slot]) {
            // Equipment holds an id + 1. An empty place gives -1, for which tags_of_item returns
            // zeros, and those set nothing.
            const ItemTags tags = tags_of_item(worn - 1);
            set_automatic_tag(tags.owned, true);
            set_automatic_tag(tags.equipped, true);
            if (slot < active_party_size)
                set_automatic_tag(tags.equipped_by_active, true);
        }
    }
}

void update_automatic_tags() {
    update_hero_tags();
    update_item_tags();
}

void refresh_npc_visibility() {
    for (NpcInstance& npc : npc_instances) {
        if (npc.id == 0)
            continue;
        // NPCs without one-time use have the number 0, so tag 1000 hides them all. Games use that.
        const NpcDefinition& kind = npc_kind(npc);
        const bool visible = both_conditions_hold(kind.condition1, kind.condition2) &&
                             !tag_is_set(first_one_time_tag + kind.one_time_tag);
        // Only the sign changes, so a hidden NPC keeps its number and can be shown again. Flipping
        // without this test would undo a state that is already right.
        if (visible != npc_shown(npc))
            npc.id = -npc.id;
    }
}
