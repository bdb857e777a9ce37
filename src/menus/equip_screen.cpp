// The equip screen: changing what a hero wears, with a preview of what it does to the stats.
#include "engine/controls.h"
#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/numbers.h"
#include "gamedata/global_texts.h"
#include "gamedata/items.h"
#include "gamedata/names.h"
#include "menus/hero_pieces.h"
#include "menus/screen_loop.h"
#include "menus/screens.h"
#include "rules/equipment.h"
#include "rules/inventory.h"
#include "rules/sounds.h"
#include "rules/tags.h"

#include <optional>
#include <vector>

namespace {

// The rows are the equipment slots and then these two.
constexpr int remove_row = equipment_slot_count;
// This is the last row, so it also sets the size of row_texts and the point where the cursor
// wraps.
constexpr int exit_row = remove_row + 1;
constexpr int row_width = 8;
// Choices are 8 pixels apart, so 18 of them take 144 of the 152 pixels in the list's box.
constexpr int choices_in_view = 18;

// Inventory slots. On screen one more choice follows them, which takes the slot's item off.
using Choices = std::vector<int>;

// The open list of one equipment slot.
struct ChoiceList {
    // The cursor runs from 0 to the number of items inclusive, the last value being the choice
    // that takes the item off. The preview holds the change to each stat, not the resulting value.
    int cursor = 0, top = 0;
    std::array<int, stat_count> preview{};
};

// Whether list holds a value decides the mode: input and drawing go to the open list if it does,
// and to the rows if not. The choices and texts are copies of the hero's state and go stale when
// the hero, equipment or inventory changes, until rebuild() runs.
struct EquipScreen {
    int hero = 0;
    int row = 0;
    std::optional<ChoiceList> list;

    std::array<Choices, equipment_slot_count> choices;
    std::array<std::string, exit_row + 1> row_texts;
    std::string default_weapon_name;

    StatNames names = load_stat_names();
    std::string nothing = globaltext(text_id::nothing);
};

struct Wearable {
    int inventory_slot, equipment_slot;
};

std::vector<Wearable> wearables_of(int hero) {
    std::vector<Wearable> wearables;
    for (int slot = 0; slot < inventory_size; ++slot) {
        if (!inventory[slot].used)
            continue;
        const ItemDef item = item_def(inventory[slot].item);
        // The item's word is the equipment slot plus one, and 0 or less means it cannot be worn.
        // The slot is kept counting from 0, to match hero_equipment.
        if (item[item_word::equip_slot] > 0 && item_fits_hero(item, party_heroes[hero] - 1))
            wearables.push_back({slot, item[item_word::equip_slot] - 1});
    }
    return wearables;
}

// Each slot's items are gathered at the front by exchanging strays with matches from the back. This
// sets the order in which the player sees them, so it is not left to std::partition.
std::array<Choices, equipment_slot_count> group_by_slot(std::vector<Wearable> wearables) {
    // Items A, B, C, D for slots 1, 0, 2, 0 show the order: A is exchanged with D, so slot 0 lists
    // D, B; slot 1 then lists A and slot 2 lists C.
    std::array<Choices, equipment_slot_count> groups;
    const int count = static_cast<int>(wearables.size());
    int front = 0;
    for (int slot = 0; slot < equipment_slot_count; ++slot) {
        // Everything before front is already grouped, so front carries over between slots, while
        // back starts from the end again because the unmatched items may belong to any later slot.
        for (int back = count - 1; front <= back;) {
            if (wearables[front].equipment_slot == slot)
                groups[slot].push_back(wearables[front++].inventory_slot);
            else if (wearables[back].equipment_slot == slot)
                std::swap(wearables[front], wearables[back]);
            else
                --back;
        }
    }
    return groups;
}

// This must follow each change of hero or equipment. The choices are inventory slot numbers, and
// after an exchange an old number may point at another item or an empty slot.
void rebuild(EquipScreen& screen) {
    for (int slot = 0; slot < equipment_slot_count; ++slot)
        screen.row_texts[slot] = itemname(hero_equipment[screen.hero][slot] - 1);
    screen.row_texts[remove_row] = globaltext(text_id::unequip_all);
    screen.row_texts[exit_row] = globaltext(text_id::equip_exit);
    screen.default_weapon_name =
        fit_text_width(itemname(default_weapon_of(screen.hero) - 1), " ", inventory_text_width);
    screen.choices = group_by_slot(wearables_of(screen.hero));
}

int choice_count(const EquipScreen& screen, int slot) {
    return static_cast<int>(screen.choices[slot].size());
}

// A slot with nothing to put on can still be opened if something is worn there, since it can be
// taken off.
bool slot_can_change(const EquipScreen& screen, int slot) {
    return choice_count(screen, slot) > 0 || hero_equipment[screen.hero][slot] > 0;
}

// The item + 1 under the list's cursor; 0 on its last choice.
int chosen_item(const EquipScreen& screen) {
    if (screen.list->cursor == choice_count(screen, screen.row))
        return 0;
    return inventory[screen.choices[screen.row][screen.list->cursor]].item + 1;
}

// The empty definition lets update_preview subtract bonuses without a special case for a bare
// slot.
ItemDef item_or_nothing(int item_plus_one) {
    return item_plus_one > 0 ? item_def(item_plus_one - 1) : ItemDef{};
}

void update_preview(EquipScreen& screen) {
    int candidate = chosen_item(screen);
    // Taking a weapon off puts the default weapon in its place, so the preview compares with that
    // and not with a bare hand.
    if (candidate == 0 && screen.row == weapon_slot)
        candidate = default_weapon_of(screen.hero);
    const ItemDef coming = item_or_nothing(candidate);
    const ItemDef going = item_or_nothing(hero_equipment[screen.hero][screen.row]);
    for (int stat = 0; stat < stat_count; ++stat) {
        const int word = item_word::stat_bonuses + stat;
        // Only the difference counts: a bonus of 12 coming and 5 going previews +7, before the
        // cap.
        screen.list->preview[stat] = capped_stat(stat, coming[word] - going[word]);
    }
}

// What has no room in the inventory stays on, rather than being lost.
void take_off(int hero, int slot, bool reequip_default) {
    const int worn = hero_equipment[hero][slot];
    // The default weapon is exempt from the test for room, so a full inventory does not stop the
    // call to unequip_slot for it.
    if (worn > 0 && !is_default_weapon(slot, worn, default_weapon_of(hero)) &&
        !inventory_has_room_for(worn))
        return;
    unequip_slot(hero, slot, default_weapon_of(hero), reequip_default);
}

Next choose_row(EquipScreen& screen) {
    if (screen.row == exit_row)
        return Next::leave;
    if (screen.row == remove_row) {
        play_cancel_sound();
        // Slots are handled one by one, so with little room left the earlier ones may come off
        // while later ones stay on.
        for (int slot = 0; slot < equipment_slot_count; ++slot)
            take_off(screen.hero, slot, true);
        rebuild(screen);
    } else if (slot_can_change(screen, screen.row)) {
        // The new list starts at the first choice, and its preview must be worked out before the
        // next frame draws the stats.
        screen.list = ChoiceList{};
        update_preview(screen);
        play_accept_sound();
    }
    update_item_tags();
    return Next::stay;
}

Next row_input(EquipScreen& screen) {
    if (control_pressed(control::cancel))
        return Next::leave;
    if (step_between_heroes(screen.hero))
        rebuild(screen);
    for (const int step : vertical_steps()) {
        screen.row = wrapstep(screen.row, 0, exit_row, step);
        play_cursor_sound();
    }
    return control_pressed(control::use) ? choose_row(screen) : Next::stay;
}

void wear_chosen_item(EquipScreen& screen) {
    // The item is read first because it is looked up through the list's cursor and the inventory,
    // and the steps below change both.
    const int item = chosen_item(screen);
    if (item == 0)
        take_off(screen.hero, screen.row, true);
    // Taking off and a refused exchange both end with the cancel sound. The list closes in either
    // case, as it does after a successful exchange.
    if (item != 0 && exchange_equipment(screen.hero, screen.row, item))
        play_accept_sound();
    else
        play_cancel_sound();
    screen.list.reset();
    rebuild(screen);
}

Next list_input(EquipScreen& screen) {
    if (control_pressed(control::cancel)) {
        screen.list.reset();
        play_cancel_sound();
        return Next::stay;
    }
    for (const int step : vertical_steps()) {
        ChoiceList& list = *screen.list;
        // The upper limit is the count itself, not one less, so that the cursor can reach the
        // choice that takes the item off. Unlike the rows, the list does not wrap.
        list.cursor = clampvalue(list.cursor + step, 0, choice_count(screen, screen.row));
        // The view moves just far enough to hold the cursor: with top at 0, a cursor on 18 gives
        // limits of 1 and 18, so top becomes 1.
        list.top = clampvalue(list.top, list.cursor - choices_in_view + 1, list.cursor);
        update_preview(screen);
        play_cursor_sound();
    }
    if (control_pressed(control::use))
        wear_chosen_item(screen);
    return Next::stay;
}

void draw_stats(const EquipScreen& screen) {
    for (int stat = 0; stat < stat_count; ++stat) {
        const int change = screen.list ? screen.list->preview[stat] : 0;
        const int y = 42 + 10 * stat;
        std::string label = screen.names[stat_name::of_stat[stat]];
        if (change != 0)
            label += concat(change > 0 ? "+" : "", change);
        textoutlined(label, 20, y, ui_colors[ui::normal], draw_page);

        // The change is added to the maximum and capped again, since a capped change can still
        // carry the sum past the stat's limit.
        const int value = capped_stat(stat, hero_stats[screen.hero].maximum[stat] + change);
        const int colour = change < 0 ? ui_colors[ui::unavailable] : choice_colour(change > 0);
        textendingat(numbertext(value), 148, y, colour, draw_page);
    }
}

void set_row_colours(const EquipScreen& screen, int row) {
    const bool is_slot = row < equipment_slot_count;
    if (row != screen.row) {
        // An idle slot has neither an item to put on nor one to take off, and gets the panel's own
        // fill as its background.
        const bool idle = is_slot && !slot_can_change(screen, row);
        textcolours(ui_colors[ui::normal], ui_colors[idle ? ui::panel_fill : ui::highlight]);
    } else if (is_slot && choice_count(screen, row) == 0) {
        textcolours(ui_colors[ui::selected], ui_colors[ui::highlight_alternate]);
    } else {
        textcolours(flashing(ui::selected), flashing(ui::highlight));
    }
}

void draw_rows(const EquipScreen& screen) {
    for (int row = 0; row <= exit_row; ++row) {
        set_row_colours(screen, row);
        textdraw(fit_text_width(screen.row_texts[row], " ", row_width), 204, 45 + 9 * row,
                 draw_page);
    }
    if (screen.row >= equipment_slot_count)
        return;
    const std::string name = equipment_slot_name(screen.row, screen.names);
    centerbox(236, 20, text_width(name) + 16, 20, box_style::notice, draw_page);
    textaround(name, 236, 16, ui_colors[ui::heading], draw_page);
}

// The reference points into the inventory or the screen, so it must be used before either changes.
const std::string& choice_text(const EquipScreen& screen, int choice) {
    if (choice < choice_count(screen, screen.row))
        return inventory[screen.choices[screen.row][choice]].text;
    return screen.row == weapon_slot ? screen.default_weapon_name : screen.nothing;
}

void draw_list(const EquipScreen& screen) {
    const ChoiceList& list = *screen.list;
    centerbox(236, 100, 96, 152, box_style::notice, draw_page);
    // The index equal to the item count is a real choice, so the loop includes it: three items
    // give choices 0 to 3.
    const int last = minvalue(list.top + choices_in_view - 1, choice_count(screen, screen.row));
    for (int choice = list.top; choice <= last; ++choice) {
        const bool selected = choice == list.cursor;
        textcolours(choice_colour(selected), selected ? ui_colors[ui::highlight_alternate] : 0);
        textdraw(choice_text(screen, choice), 192, 28 + 8 * (choice - list.top), draw_page);
    }
}

void draw_equipment(const EquipScreen& screen) {
    centerboxdithered(160, 100, 304, 184, box_style::panel, draw_page);
    centerbox(84, 16, 140, 20, box_style::notice, draw_page);
    centerbox(84, 100, 140, 130, box_style::notice, draw_page);
    centerbox(236, 75, 80, 78, box_style::notice, draw_page);
    textaround(hero_names[screen.hero], 84, 12, ui_colors[ui::heading], draw_page);
    draw_stats(screen);
    if (screen.list)
        draw_list(screen);
    else
        draw_rows(screen);
}

} // namespace

void equip_screen(int slot) {
    EquipScreen screen{.hero = slot};
    rebuild(screen);
    play_accept_sound();
    // The mode is looked up on each call, so cancel closes an open list first and leaves the
    // screen only from the rows.
    run_screen({.input = [&] { return screen.list ? list_input(screen) : row_input(screen); },
                .draw = [&] { draw_equipment(screen); }});
    play_cancel_sound();
    controlsclearusecancel();
}
