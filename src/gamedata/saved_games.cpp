/*
 * Writes games into slots of the save file and reads them back, whole, as ranges of globals or as
 * previews for a menu. transfer_saved_game moves the state between the globals and a slot's words
 * in both directions, and the version in word 0 decides whether a slot counts as used or loadable.
 * Every write goes through patch_save_file. After a load, mend_loaded_game replaces values that
 * would be used as bad indexes, and it relies on gen being filled by then.
 */
#include "gamedata/saved_games.h"

#include "engine/debug_log.h"
#include "engine/error_box.h"
#include "engine/paths.h"
#include "engine/records.h"
#include "engine/text.h"
#include "engine/words.h"
#include "gamedata/game_paths.h"
#include "gamedata/general.h"
#include "gamedata/inventory_slots.h"
#include "gamedata/lump_bytes.h"
#include "gamedata/maps.h"
#include "gamedata/npcs.h"
#include "gamedata/play_state.h"
#include "gamedata/script_state.h"
#include "gamedata/shops.h"
#include "gamedata/slot_layout.h"
#include "gamedata/vehicles.h"
#include "gamedata/walkers.h"

namespace {

constexpr int slot_bytes = 2 * slot_words;

std::int64_t offset_of(std::int64_t slot, int word) {
    return record_offset(slot, slot_bytes) + 2 * word;
}

// A negative slot gives zeros, so its marker reads as unwritten.
std::vector<int> read_slot_words(int slot, int first, int count) {
    std::vector<int> words(count);
    if (slot >= 0)
        wordsload(save_file, offset_of(slot, first), words);
    return words;
}

// Two zero bytes over the version are enough to make a slot unused; the rest of its data stays in
// the file.
FilePatch erased_version(std::int64_t slot) {
    return {offset_of(slot, slot_word::version), Bytes(2)};
}

bool patch_save_file(std::vector<FilePatch> patches) {
    // A slot that is cut short must not come to look whole as the file grows past it.
    if (const std::int64_t length = filelength(save_file); length % slot_bytes != 0)
        patches.insert(patches.begin(), erased_version(length / slot_bytes));
    if (filepatchatomically(save_file, patches))
        return true;
    debuglogbox("Could not save to " + pathfilename(save_file));
    return false;
}

bool low_globals(int first, int last) {
    return first >= 0 && first <= last && last <= last_low_global;
}

// The start position is in tiles and the trail in pixels. The whole trail is filled, so no entry
// still points at an earlier position.
void place_party_at_start() {
    trail_x.fill(gen[gen_word::start_x] * tile_size);
    trail_y.fill(gen[gen_word::start_y] * tile_size);
    trail_dir.fill(direction::down);
}

void drop_negative_id(int& id_plus_one, const char* what) {
    if (id_plus_one >= 0)
        return;
    debuglogwrite(concat("saved game: invalid ", what, ' ', id_plus_one));
    id_plus_one = 0;
}

// What the rest of the program takes for granted, and a damaged slot may not give.
void mend_loaded_game() {
    // The saved position and vehicle belong to the map that is missing, so they are reset along
    // with it.
    if (!game_has_map(current_map)) {
        debuglogwrite(concat("saved game: invalid map ", current_map));
        current_map = gen[gen_word::start_map];
        place_party_at_start();
        vehicle_state = {};
    }
    // The cleared state names NPC 0, which passes this check itself.
    if (!rangecheck(vehicle_state[vehicle_word::npc], 0, npc_instance_count - 1, "saved game",
                    "vehicle NPC"))
        vehicle_state = {};
    drop_invalid_npcs(npc_instances);
    for (int& hero : party_heroes)
        drop_negative_id(hero, "hero");
    for (auto& equipment : hero_equipment)
        for (int& item : equipment)
            drop_negative_id(item, "item");
}

SlotPreview::Hero hero_preview(const std::vector<int>& words, int member) {
    const int hero_plus_one = words[slot_word::heroes + member];
    if (hero_plus_one <= 0)
        return {};
    // Without the mark, the slot lacks the stat values from 14 on, so the looks come from the
    // hero's definition.
    if (words[slot_word::newer_stats_mark] != slot_block_mark) {
        const HeroDef hero = hero_def(hero_plus_one - 1);
        return {true, hero.battle_picture, hero.battle_palette};
    }
    constexpr int newer_values = std::size(HeroStats{}.current) - basic_hero_values;
    // The block holds 3 current and 3 maximum values for each member, starting with value 14.
    // Subtracting 14 lets the usual indexes work: battle_picture of member 2 lies at newer_stats +
    // 12.
    const int row = slot_word::newer_stats + 2 * newer_values * member - basic_hero_values;
    return {true, words[row + in_current::battle_picture], words[row + in_current::battle_palette]};
}

void describe_leader(SlotPreview& preview, const std::vector<int>& words, int member) {
    const auto name = std::span(words).subspan(slot_word::names + saved_name_words * member);
    // The last word of the name's field is not read, and codes 0 and 255 are skipped wherever they
    // stand.
    for (const int code : name.first(saved_name_words - 1))
        if (in_range(code, 1, 254))
            preview.leader_name += static_cast<char>(code);
    preview.leader_level =
        words[slot_word::stats + 2 * basic_hero_values * member + in_current::level];
}

} // namespace

bool writesaveslot(int slot) {
    std::vector<int> words(slot_words);
    words[slot_word::version] = current_slot_version;
    transfer_saved_game({words, Transfer::write});
    return patch_save_file({{offset_of(slot, 0), bytes_of_words(words)}});
}

bool readsaveslot(int slot) {
    // Comes before the check, so gen is fresh even when the slot is refused. The transfer then
    // works on top of it.
    reload_general_data();
    if (!slot_loadable(slot))
        return false;
    std::vector<int> words = read_slot_words(slot, 0, slot_words);
    transfer_saved_game({words, Transfer::read});
    mend_loaded_game();
    refresh_all_inventory_text();
    if (words[slot_word::version] == oldest_slot_version)
        gen[gen_word::format_version] = 3; // that of the games which such players ran
    return true;
}

int read_slot_marker(int slot) {
    // The slot must lie in the file to its last word; a version at the start of a cut slot does
    // not count.
    if (filelength(save_file) < offset_of(slot, slot_words))
        return 0;
    return read_slot_words(slot, slot_word::version, 1)[0];
}

bool slot_used(int slot) {
    return read_slot_marker(slot) == current_slot_version;
}

bool slot_loadable(int slot) {
    return in_range(read_slot_marker(slot), oldest_slot_version, current_slot_version);
}

int count_used_save_slots() {
    int count = 0;
    for (int slot = 0; slot < menu_slot_count; ++slot)
        count += slot_used(slot);
    return count;
}

bool erase_save_slot(int slot) {
    // A slot that starts at or beyond the end of the file has nothing to erase, which counts as
    // success.
    const bool in_file = slot >= 0 && filelength(save_file) > offset_of(slot, 0);
    return !in_file || patch_save_file({erased_version(slot)});
}

void readslotglobals(int slot, int first, int last) {
    if (!low_globals(first, last))
        return;
    // Each global is split over two areas of the slot: 70000 is stored as low word 4464 and high
    // word 1.
    const int count = last - first + 1;
    const auto low = read_slot_words(slot, slot_word::globals_low_halves + first, count);
    const auto high = read_slot_words(slot, slot_word::globals_high_halves + first, count);
    for (int i = 0; i < count; ++i)
        script_globals[first + i] = long_of_words(low[i], high[i]);
}

bool writeslotglobals(int slot, int first, int last) {
    if (!low_globals(first, last))
        return false;
    const auto values = std::span(script_globals).subspan(first, last - first + 1);
    std::vector<int> high;
    for (const int value : values)
        high.push_back(high_word(value));
    // Both halves go into one atomic patch, so a failed write cannot pair new low words with old
    // high ones. The version is not touched by these two patches.
    return patch_save_file(
        {{offset_of(slot, slot_word::globals_low_halves + first), bytes_of_words(values)},
         {offset_of(slot, slot_word::globals_high_halves + first), bytes_of_words(high)}});
}

std::optional<SlotPreview> read_slot_preview(int slot) {
    if (!slot_used(slot))
        return std::nullopt;
    const std::vector<int> words = read_slot_words(slot, 0, slot_words);
    SlotPreview preview{
        .map = words[slot_word::map],
        .days = words[slot_word::general + gen_word::play_days],
        .hours = words[slot_word::general + gen_word::play_hours],
        .minutes = words[slot_word::general + gen_word::play_minutes],
    };
    bool leader_found = false;
    for (int member = 0; member < active_party_size; ++member) {
        preview.heroes[member] = hero_preview(words, member);
        // The first occupied slot leads. With slot 0 empty and slot 1 filled, member 1 gives the
        // name and level, while the heroes keep their own positions.
        if (preview.heroes[member].present && !leader_found) {
            describe_leader(preview, words, member);
            leader_found = true;
        }
    }
    return preview;
}

// Leaves last_save_slot and walker_speed alone; newgamesetup sets those.
void clear_saved_state() {
    reload_general_data();

    current_map = 0;
    trail_x = trail_y = trail_dir = {};
    camera_x = camera_y = 0;
    battle_countdown = 0;
    vehicle_state = {};
    clearnpcplacements(npc_instances);

    party_heroes = {};
    hero_names = {};
    hero_stats = {};
    hero_exp = {};
    hero_equipment = {};
    hero_spells = {};
    level_mp = {};
    hero_battle_menu = {};
    hero_base_elements = {};
    hero_lock_bits = {};

    gold = 0;
    clearinventory();
    shop_stock_left = {};

    constexpr int wiped_string_colour = 15;
    tag_bits = {};
    script_globals = {};
    script_strings.fill({.colour = wiped_string_colour});
}

// Takes the gold and the position from gen, which must be loaded by now. It does not empty the
// party or the script state, as clear_saved_state does.
void newgamesetup() {
    last_save_slot = 0;
    clearinventory();
    gold = gen[gen_word::starting_gold];
    walker_speed.fill(default_walker_speed);
    place_party_at_start();
}
