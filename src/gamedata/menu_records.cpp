/*
 * Moves menus and their items between memory and two lumps of fixed-size records. One transfer
 * function for each kind of record names its words once and runs in either direction, so loading
 * and saving share a single layout. The items of different menus lie in one lump, tied to their
 * menu by an owner word. Loading therefore scans that lump for the owner, while saving frees the
 * menu's records and then claims free ones. The number of the last item record is kept in gen,
 * where loading corrects it and saving extends it.
 */
#include "gamedata/menu_records.h"

#include "engine/debug_log.h"
#include "engine/records.h"
#include "engine/text.h"
#include "gamedata/game_paths.h"
#include "gamedata/general.h"
#include "gamedata/lump_bytes.h"
#include "gamedata/record_sizes.h"
#include "gamedata/word_cursor.h"

#include <utility>

namespace {

using MenuWords = std::array<int, 23>;
using ItemWords = std::array<int, 32>;

// Two characters go to a word, after a word for the length: a name takes 1 + 10 of the 23 words
// and leaves 12 for the values.
constexpr int name_length = 20;
// Likewise 1 + 19 of an item's 32 words, beside the owner, eight values and three extras.
constexpr int caption_length = 38;
constexpr int free_record = 0; // as an owner
// A visible item's key must be below this to be picked by the sort.
constexpr int unsorted_key = 32767;

// A flag's position here is its bit in the record, so reordering the list would change the meaning
// of stored menus. Dithered and no_box together give 1 + 16 = 17.
constexpr std::array menu_flags{&MenuFlags::dithered,        &MenuFlags::no_scrollbar,
                                &MenuFlags::allows_gameplay, &MenuFlags::suspends_player,
                                &MenuFlags::no_box,          &MenuFlags::no_cancel,
                                &MenuFlags::no_controls,     &MenuFlags::blocks_main_menu};
constexpr std::array item_flags{&MenuItem::hide_when_disabled, &MenuItem::close_when_chosen};

template <typename Record, std::size_t count>
int pack_flags(const Record& record, const std::array<bool Record::*, count>& flags) {
    int bits = 0;
    for (int bit = 0; bit < std::ssize(flags); ++bit)
        bits = with_bit(bits, bit, record.*flags[bit]);
    return bits;
}

// Assigns each listed flag, so a clear bit turns its flag off. Bits beyond the list are dropped
// and do not come back on saving.
template <typename Record, std::size_t count>
void unpack_flags(Record& record, const std::array<bool Record::*, count>& flags, int bits) {
    for (int bit = 0; bit < std::ssize(flags); ++bit)
        record.*flags[bit] = has_bit(bits, bit);
}

// The flags are packed first so that a writing cursor has them to store. A reading cursor replaces
// them instead, and the last step spreads them over the members; after a write that step changes
// nothing.
void transfer_menu(WordCursor record, Menu& menu) {
    int flags = packmenuflags(menu);
    MenuLayout& layout = menu.layout;
    record.packed_text(menu.name, name_length);
    record.values(menu.box_style, menu.text_colour, menu.max_rows, flags);
    record.values(layout.x_offset, layout.y_offset, layout.anchor_x, layout.anchor_y,
                  layout.alignment, layout.min_characters, layout.max_characters, layout.border);
    unpackmenuflags(menu, flags);
}

void transfer_item(WordCursor record, MenuItem& item) {
    int flags = packmenuitemflags(item);
    // The owner must stay the first word, since owner_of reads no further into a record.
    record.values(item.owner);
    record.packed_text(item.caption, caption_length);
    record.values(item.sort_key, item.type, item.sub_type, item.condition1, item.condition2,
                  item.set_tag, item.toggle_tag, flags);
    record.run(item.extra);
    unpackmenuitemflags(item, flags);
}

struct ItemLump {
    File file;
    int record_bytes;
    // Stays set after the first failure, so that a save can run through all its passes and report
    // once.
    bool write_failed = false;
};

int owner_of(ItemLump& lump, int record) {
    lump.file.seek(record_offset(record, lump.record_bytes));
    return fileread16(lump.file);
}

void loadmenuitem(ItemLump& lump, MenuItem& item, int record) {
    ItemWords words{};
    lump.file.seek(record_offset(record, lump.record_bytes));
    wordsread(lump.file, words);
    transfer_item({words, Transfer::read}, item);
    item.exists = item.owner >= 0;
}

// Works on a copy, as transfer_item needs an item that it may change. A default item has owner 0,
// so writing one frees the record.
void savemenuitem(ItemLump& lump, MenuItem item, int record) {
    ItemWords words{};
    transfer_item({words, Transfer::write}, item);
    lump.file.seek(record_offset(record, lump.record_bytes));
    if (!wordswrite(lump.file, words))
        lump.write_failed = true;
}

// Where the two disagree, the lump's length is trusted over gen.
int last_item_record(const ItemLump& lump) {
    // 640 bytes of 64-byte records give 9. An empty lump gives -1, and a loop up to that does
    // nothing.
    const int last = round_even(1.0L * lump.file.size() / lump.record_bytes) - 1;
    // A reference into gen: the assignment below corrects the number for later saves too.
    int& claimed = gen[gen_word::last_menu_item];
    if (claimed != last)
        debuglogwrite(
            concat("menuitem.bin record count sanity check failed ", claimed, "->", last));
    claimed = last;
    return last;
}

void loadmenuitems(Menu& menu, int id) {
    clearmenuitems(menu);
    ItemLump lump{{menu_items_file(), FileMode::read}, checked_record_size(Binsize::menu_items)};
    if (lump.record_bytes == 0)
        return;
    const int last = last_item_record(lump);
    // The slot advances only on a match, and the scan ends early once every slot is filled.
    for (int record = 0, slot = 0; record <= last && slot < menu_item_count; ++record)
        if (owner_of(lump, record) == id + 1)
            loadmenuitem(lump, menu.items[slot++], record);
    sortmenuitems(menu.items);
}

// The menu's old records are freed; its items then fill free records, and the rest go at the end.
bool savemenuitems(MenuItems& items, int id) {
    ItemLump lump{{menu_items_file(), FileMode::update}, checked_record_size(Binsize::menu_items)};
    if (lump.record_bytes == 0)
        return false;
    for (int slot = 0; slot < menu_item_count; ++slot) {
        if (items[slot].exists) {
            items[slot].owner = id + 1;
            // The slot becomes the key, so the sort after the next load brings back the present
            // order.
            items[slot].sort_key = slot;
        }
    }

    int& last = gen[gen_word::last_menu_item];
    // From -1, the first item appended becomes record 0.
    last = maxvalue(last, -1);
    // Freeing comes before claiming, so the menu can reuse its own records and the lump grows only
    // by what does not fit.
    for (int record = 0; record <= last; ++record)
        if (owner_of(lump, record) == id + 1)
            savemenuitem(lump, {}, record);

    int slot = 0;
    // With last at 9, a single free record and items in slots 0 to 2, slot 0 takes the free record
    // and the others become records 10 and 11. This pass takes empty slots in turn as well; the
    // next one skips them, so they never lengthen the lump.
    for (int record = 0; record <= last && slot < menu_item_count; ++record)
        if (owner_of(lump, record) == free_record)
            savemenuitem(lump, items[slot++], record);
    for (; slot < menu_item_count; ++slot)
        if (items[slot].exists)
            savemenuitem(lump, items[slot], ++last);
    return !lump.write_failed;
}

} // namespace

std::string menus_file() {
    return work_lump("menus.bin");
}

std::string menu_items_file() {
    return work_lump("menuitem.bin");
}

void clearmenu(Menu& menu) {
    clearmenuitems(menu);
    // The items survive with their handles, but the menu's own handle returns to 0 and its id to
    // blank_menu_id.
    menu = {.items = menu.items};
}

void clearmenuitems(Menu& menu) {
    for (MenuItem& item : menu.items)
        clearmenuitem(item);
}

void clearmenuitem(MenuItem& item) {
    item = {.handle = item.handle, .disabled = item.disabled};
}

void loadmenu(Menu& menu, int id, bool skip_items) {
    const int record_bytes = checked_record_size(Binsize::menus);
    if (!in_range(id, 0, gen[gen_word::last_menu]) || record_bytes == 0) {
        clearmenu(menu);
        return;
    }
    MenuWords words{};
    wordsload(menus_file(), record_offset(id, record_bytes), words);
    transfer_menu({words, Transfer::read}, menu);
    menu.id = id;
    // When skipped, the items already in the menu stay as they were; they are not cleared.
    if (!skip_items)
        loadmenuitems(menu, id);
}

bool savemenu(Menu& menu, int id) {
    MenuWords words{};
    transfer_menu({words, Transfer::write}, menu);
    // If the menu's own record cannot be stored, its items are left alone. Otherwise they come
    // back with new owners and sort keys, which is why the menu is not const.
    return wordsstore(menus_file(), record_offset(id, binsizestored(Binsize::menus)), words) &&
           savemenuitems(menu.items, id);
}

int packmenuflags(const Menu& menu) {
    return pack_flags(menu.flags, menu_flags);
}

void unpackmenuflags(Menu& menu, int bits) {
    unpack_flags(menu.flags, menu_flags, bits);
}

int packmenuitemflags(const MenuItem& item) {
    return pack_flags(item, item_flags);
}

void unpackmenuitemflags(MenuItem& item, int bits) {
    unpack_flags(item, item_flags, bits);
}

// A selection sort: its swaps decide the order of hidden items, which scripts can see.
void sortmenuitems(MenuItems& items) {
    for (int place = 0; place < menu_item_count; ++place) {
        int lowest = place;
        int lowest_key = unsorted_key;
        for (int slot = place; slot < menu_item_count; ++slot) {
            // The strict comparison gives equal keys to the lower slot. A hidden item followed by
            // keys 5 and 2 ends as 2, 5, hidden: the first swap exchanges the outer two, and then
            // nothing moves.
            if (item_visible(items[slot]) && items[slot].sort_key < lowest_key) {
                lowest = slot;
                lowest_key = items[slot].sort_key;
            }
        }
        if (lowest != place)
            std::swap(items[place], items[lowest]);
    }
}

// Takes the first slot without an item and sets just these members; the rest, such as the sort
// key, keep what the slot held.
int add_item_to_menu(Menu& menu, const std::string& caption, MenuItemType type, int sub_type) {
    for (int slot = 0; slot < menu_item_count; ++slot) {
        MenuItem& item = menu.items[slot];
        if (item.exists)
            continue;
        item.exists = true;
        item.caption = caption;
        item.type = type;
        item.sub_type = sub_type;
        return slot;
    }
    debuglogwrite(concat("No room to append \"", caption, "\" to menu ", menu.name));
    return -1;
}

void fill_default_main_menu(Menu& menu) {
    for (const int screen :
         {special_screen::items, special_screen::spells, special_screen::status,
          special_screen::equip, special_screen::order_or_team, special_screen::map,
          special_screen::save, special_screen::quit, special_screen::volume}) {
        const int slot = add_item_to_menu(menu, "", MenuItemType::special_screen, screen);
        // The slot is -1 when the menu was already full, and must not be used as an index then.
        if (slot >= 0 && (screen == special_screen::map || screen == special_screen::save))
            menu.items[slot].hide_when_disabled = true;
    }
    menu.flags.dithered = true;
    menu.layout.min_characters = 14;
}
