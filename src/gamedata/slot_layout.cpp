/*
 * Moves the game in progress between the global game state and the words of a save slot. A
 * transfer function makes the same cursor calls for saving and loading, so the order of its calls
 * is the layout, and it asks slot.reading() only where the two directions differ.
 * transfer_saved_game sends one cursor through the blocks: the map number comes first because
 * positions depend on that map's origin, and the party comes before the blocks that may have to
 * look up its heroes. The pack and unpack functions run a single block with a cursor of their own.
 */
#include "gamedata/slot_layout.h"

#include "engine/text.h"
#include "engine/words.h"
#include "gamedata/general.h"
#include "gamedata/inventory_slots.h"
#include "gamedata/maps.h"
#include "gamedata/npcs.h"
#include "gamedata/party_state.h"
#include "gamedata/play_state.h"
#include "gamedata/script_state.h"
#include "gamedata/shops.h"
#include "gamedata/vehicles.h"
#include "gamedata/walkers.h"

#include <algorithm>

namespace {

// In words. Gold starts at word 9, so its 25 words end just before the general data at 34.
constexpr int gold_words = 25;
constexpr int experience_words = 26;
constexpr int inventory_text_words = 12;
// The tags run from word 2636 up to the heroes at 2763, which leaves room for exactly 127 words.
constexpr int saved_tag_words = 127;
// At two words a slot, a hundred pairs from word 14,800 end exactly at the end of the first
// record, 15,000.
constexpr int paired_inventory_slots = 100;

namespace inventory_form {
constexpr int packed = 0;
constexpr int paired = 1;
} // namespace inventory_form

// The saved map's offset, in tiles.
struct Origin {
    int x, y;
};

// Numbers too large for a word are kept as their on-screen text.
void transfer_as_text(WordCursor& slot, int& number, int width) {
    // When reading, the text made here is only a placeholder: the slot's text replaces it and is
    // then turned back into the number.
    std::string text = numbertext(number);
    slot.padded_text(text, width);
    number = text_to_int(text);
}

// True when the block after the mark is there to be transferred.
bool transfer_mark(WordCursor& slot) {
    // The mark starts out as the expected value, so writing stores it and reports true. When
    // reading, the slot's own word takes its place, and anything but 4444 reports false.
    int mark = slot_block_mark;
    slot.values(mark);
    return mark == slot_block_mark;
}

void transfer_walker(WordCursor& slot, int walker, Origin origin) {
    // A walker's place is kept in the trail, so its entry there is what gets saved or filled.
    // Three words go to each: the leader has words 2 to 4, and the countdown follows at 5.
    const int entry = trail_entry(walker);
    slot.relative(trail_x[entry], origin.x * tile_size);
    slot.relative(trail_y[entry], origin.y * tile_size);
    slot.values(trail_dir[entry]);
}

// Unlike the walkers' pixels, the NPCs' have the origin taken off as it is, in tiles.
void transfer_npcs(WordCursor& slot, Origin origin) {
    // Placements from before the load must not survive it.
    if (slot.reading())
        clearnpcplacements(npc_instances);
    // The block is stored by field, not by NPC: the x of all instances, then their y, then one
    // column for each member listed below. Changing this order changes the slot format.
    for (NpcInstance& npc : npc_instances)
        slot.relative(npc.x, origin.x);
    for (NpcInstance& npc : npc_instances)
        slot.relative(npc.y, origin.y);
    for (const auto member : {&NpcInstance::id, &NpcInstance::dir, &NpcInstance::frame,
                              &NpcInstance::xgo, &NpcInstance::ygo})
        slot.column(npc_instances, member);
}

// Reads the record of current_map, so that must already be the map the positions belong to.
Origin saved_map_origin() {
    const std::vector<int> general = read_map_general(current_map);
    return {general[gmap_word::save_offset_x], general[gmap_word::save_offset_y]};
}

void transfer_map(WordCursor& slot) {
    // Must come before the origin is taken: when loading, this replaces current_map, and the
    // origin has to be that of the saved map.
    slot.at(slot_word::map).values(current_map);
    const Origin origin = saved_map_origin();

    transfer_walker(slot.at(slot_word::leader_position), leader, origin);
    // Sets the cursor once; the followers then lie one after the other, three words each.
    slot.at(slot_word::followers);
    for (int walker = leader + 1; walker < walker_count; ++walker)
        transfer_walker(slot, walker, origin);
    transfer_npcs(slot.at(slot_word::npcs), origin);

    slot.at(slot_word::battle_countdown).values(battle_countdown);
    slot.at(slot_word::camera).values(camera_x, camera_y);
    slot.at(slot_word::vehicle).run(vehicle_state);
}

// The other words are the author's, who may have changed them since the game was saved.
bool restored_from_save(int word) {
    // The last range runs to the cap of the last stat, hence stat_count - 1. A word left out here
    // is still saved, but loading keeps the game's own value.
    return word == gen_word::death_script ||
           in_range(word, gen_word::suspend_bits, gen_word::play_seconds) ||
           word == gen_word::load_game_script || word == gen_word::textbox_backdrop ||
           in_range(word, gen_word::joystick_calibrated, gen_word::stat_caps + stat_count - 1);
}

void transfer_general_data(WordCursor& slot) {
    // The cursor is placed anew for each word, so skipping one when loading does not shift those
    // after it.
    for (int word = 0; word <= gen_word::last_scriptable; ++word)
        if (!slot.reading() || restored_from_save(word))
            slot.at(slot_word::general + word).values(gen[word]);
}

void transfer_party(WordCursor& slot) {
    transfer_as_text(slot.at(slot_word::gold), gold, gold_words);
    slot.at(slot_word::heroes).run(party_heroes);
    slot.at(slot_word::hero_locks).run(hero_lock_bits);

    // Holds only the first basic_hero_values of each array, current before maximum for each hero.
    // The remaining values are in the block of transfer_newer_stats.
    slot.at(slot_word::stats);
    for (HeroStats& stats : hero_stats) {
        slot.run(std::span(stats.current).first(basic_hero_values));
        slot.run(std::span(stats.maximum).first(basic_hero_values));
    }
    slot.at(slot_word::battle_menus).rows(hero_battle_menu);
    slot.at(slot_word::spells);
    for (auto& lists : hero_spells) {
        for (SpellList& list : lists) {
            slot.run(list);
            // One word after each list is not used. Without this step the next list would start a
            // word too early.
            slot.skip(1);
        }
    }
    slot.at(slot_word::level_mp).rows(level_mp);
    slot.at(slot_word::experience);
    for (HeroExperience& experience : hero_exp) {
        transfer_as_text(slot, experience.gathered, experience_words);
        transfer_as_text(slot, experience.needed, experience_words);
    }
    slot.at(slot_word::names);
    for (std::string& name : hero_names)
        slot.padded_text(name, saved_name_words);
    slot.at(slot_word::equipment).rows(hero_equipment);
}

// The blocks that older players did not write; without them, the heroes' definitions stand in.
void transfer_newer_stats(WordCursor& slot) {
    // Writing always takes this branch, since transfer_mark then reports true. The code after it
    // runs only for a loaded slot without the block.
    if (transfer_mark(slot.at(slot_word::newer_stats_mark))) {
        for (HeroStats& stats : hero_stats) {
            slot.run(std::span(stats.current).subspan(basic_hero_values));
            slot.run(std::span(stats.maximum).subspan(basic_hero_values));
        }
        return;
    }
    for (int member = 0; member < party_size; ++member) {
        if (!slot_occupied(member))
            continue;
        // party_heroes holds the hero's number + 1, so a 3 stands for definition 2. It must
        // already have been loaded by transfer_party.
        const HeroDef hero = hero_def(party_heroes[member] - 1);
        HeroStats& stats = hero_stats[member];
        stats.current[in_current::battle_picture] = hero.battle_picture;
        stats.current[in_current::battle_palette] = hero.battle_palette;
        // Kept one higher than in the definition: a 4 there becomes 5 here.
        stats.current[in_current::default_weapon] = hero.default_weapon + 1;
        stats.maximum[in_maximum::walkabout_picture] = hero.walkabout_picture;
        stats.maximum[in_maximum::walkabout_palette] = hero.walkabout_palette;
    }
}

void transfer_base_elements(WordCursor& slot) {
    if (transfer_mark(slot.at(slot_word::base_elements_mark))) {
        slot.rows(hero_base_elements);
        return;
    }
    // As with the newer stats, reached only when loading, and dependent on party_heroes being
    // loaded.
    for (int member = 0; member < party_size; ++member) {
        if (!slot_occupied(member))
            continue;
        const HeroDef hero = hero_def(party_heroes[member] - 1);
        std::copy(hero.bits.begin(), hero.bits.end(), hero_base_elements[member].begin());
    }
}

// Both ways of reading a stack end here, so a negative item or a count below 1 gives an empty
// slot, and a count above max_stack is cut to it.
InventorySlot stack_of(int item, int count) {
    if (item < 0 || count <= 0)
        return {};
    return {.used = true, .item = item, .count = minvalue(count, max_stack)};
}

// The count in the high byte, item + 1 in the low one.
void transfer_packed_stack(WordCursor& slot, InventorySlot& stack) {
    // Seven of item 4 give 7 * 256 + 5 = 1797. An empty slot gives 0, which reads back as item -1
    // and so as empty again.
    int word = stack.used ? word_of_bytes(low_byte(stack.item + 1), low_byte(stack.count)) : 0;
    slot.values(word);
    if (slot.reading())
        stack = stack_of(low_byte(word) - 1, high_byte(word));
}

void transfer_paired_stack(WordCursor& slot, InventorySlot& stack) {
    // An empty slot is written as item -1 with count 0, which stack_of turns back into an empty
    // one.
    int item = stack.used ? stack.item : -1;
    int count = stack.used ? stack.count : 0;
    slot.values(item, count);
    if (slot.reading())
        stack = stack_of(item, count);
}

// The texts are only written: loading builds them again.
void transfer_packed_inventory(WordCursor& slot) {
    slot.at(slot_word::packed_inventory);
    for (InventorySlot& stack : inventory)
        transfer_packed_stack(slot, stack);
    if (!slot.reading()) {
        slot.at(slot_word::inventory_texts);
        for (InventorySlot& stack : inventory)
            slot.padded_text(stack.text, inventory_text_words);
    }
}

void transfer_inventory_pairs(WordCursor& slot) {
    slot.at(slot_word::inventory_pairs);
    for (InventorySlot& stack : std::span(inventory).first(paired_inventory_slots))
        transfer_paired_stack(slot, stack);
}

// Every stack is packed. The first hundred are also kept as pairs, which have room for any item.
void transfer_inventory(WordCursor& slot) {
    // Writing always announces pairs. When reading, the slot's word decides, and a form that is
    // neither of the two leaves the inventory as it was.
    int form = inventory_form::paired;
    slot.at(slot_word::inventory_form).values(form);
    if (form != inventory_form::packed && form != inventory_form::paired)
        return;

    // The packed stacks must come first. An item above 254 does not fit their low byte, and the
    // pairs read afterwards put the right one into the first hundred slots.
    transfer_packed_inventory(slot);
    if (form == inventory_form::paired)
        transfer_inventory_pairs(slot);
}

// The caller gives both places because the halves lie in two separate blocks for the lower
// globals, but side by side for the upper ones.
void transfer_global(WordCursor& slot, int& value, int low_at, int high_at) {
    int low = value;
    int high = high_word(value);
    slot.at(low_at).values(low);
    slot.at(high_at).values(high);
    value = long_of_words(low, high);
}

void transfer_script_state(WordCursor& slot) {
    if (slot.reading())
        tag_bits = {}; // the slot has no room for the last word
    slot.at(slot_word::tags).run(std::span(tag_bits).first(saved_tag_words));

    for (int id = 0; id <= last_low_global; ++id)
        transfer_global(slot, script_globals[id], slot_word::globals_low_halves + id,
                        slot_word::globals_high_halves + id);
    // Two words a global, low half first: the first upper one is at 22,538 and 22,539, the next at
    // 22,540.
    int at = slot_word::upper_globals;
    for (int id = last_low_global + 1; id < script_global_count; ++id, at += 2)
        transfer_global(slot, script_globals[id], at, at + 1);
}

} // namespace

void transfer_saved_game(WordCursor slot) {
    transfer_map(slot);
    transfer_general_data(slot);
    transfer_party(slot);
    transfer_newer_stats(slot);
    transfer_base_elements(slot);
    transfer_inventory(slot);
    transfer_script_state(slot);
    slot.at(slot_word::shop_stock).rows(shop_stock_left);
}

// The positions come back unchanged only if unpacking finds the same map origin, so current_map
// should not change in between.
void packnpcplacements(SlotWords slot) {
    WordCursor cursor(slot, Transfer::write);
    transfer_npcs(cursor.at(slot_word::npcs), saved_map_origin());
}

void unpacknpcplacements(SlotWords slot) {
    WordCursor cursor(slot, Transfer::read);
    transfer_npcs(cursor.at(slot_word::npcs), saved_map_origin());
}

void packinventory(SlotWords slot) {
    WordCursor cursor(slot, Transfer::write);
    transfer_packed_inventory(cursor);
}

// Replaces whole stacks without reading their texts, so the texts have to be built again
// afterwards.
void unpackinventory(SlotWords slot) {
    WordCursor cursor(slot, Transfer::read);
    transfer_packed_inventory(cursor);
}

void packinventorypairs(SlotWords slot) {
    WordCursor cursor(slot, Transfer::write);
    transfer_inventory_pairs(cursor);
}

// Changes only the first hundred slots; the others keep what they hold.
void unpackinventorypairs(SlotWords slot) {
    WordCursor cursor(slot, Transfer::read);
    transfer_inventory_pairs(cursor);
}
