/*
 * Loads item records as plain word arrays and answers questions about them by word position,
 * without a decoded structure in between.
 */
#include "gamedata/items.h"

#include "engine/debug_log.h"
#include "engine/records.h"
#include "engine/text.h"
#include "engine/words.h"
#include "gamedata/game_paths.h"
#include "gamedata/general.h"
#include "gamedata/record_text.h"

void loaditemdata(ItemDef& item, int id) {
    // Cleared before the checks, so neither failure below can leave words of a previously loaded
    // item.
    item = {};
    if (!in_range(id, 0, gen[gen_word::last_item]))
        debuglogwrite(concat("loaditemdata:", id, " out of range"));
    else if (!loadrecordfile(item, game_lump(".itm"), std::ssize(item), id))
        debuglogwrite(concat("loaditemdata:", id, " loadrecord failed"));
}

ItemDef item_def(int id) {
    ItemDef item;
    loaditemdata(item, id);
    return item;
}

std::string item_description(const ItemDef& item) {
    constexpr int max_length = 35;
    return readwordtext(item, item_word::description, max_length);
}

bool item_fits_hero(const ItemDef& item, int hero_id) {
    // The hero bits fill the four words 66 to 69. A higher hero number would read the element bits
    // from word 70 on, so it is refused.
    constexpr int hero_bits = (item_word::element_bits - item_word::equippable_by) * bits_per_word;
    return is_index(hero_id, hero_bits) && readbit(item, item_word::equippable_by, hero_id);
}
