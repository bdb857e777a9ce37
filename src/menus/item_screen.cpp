// The items screen: arranging the inventory, throwing things away and using them.
#include "engine/controls.h"
#include "engine/drawing.h"
#include "engine/font.h"
#include "engine/keys.h"
#include "engine/video.h"
#include "gamedata/global_texts.h"
#include "gamedata/items.h"
#include "gamedata/names.h"
#include "menus/hero_pieces.h"
#include "menus/inventory_grid.h"
#include "menus/screen_loop.h"
#include "menus/screens.h"
#include "rules/inventory.h"
#include "rules/sounds.h"
#include "rules/spells.h"

#include <optional>
#include <utility>

namespace {

// The grid's positions above the first slot.
namespace command {
// The three commands, -3 to -1, fill exactly one row of grid_columns, which keeps the grid's first
// position a multiple of 3 and slot 0 at the start of a row.
constexpr int done = -3;
constexpr int autosort = -2;
constexpr int trash = -1;
} // namespace command

std::string command_caption(const GlobalText& text) {
    return fit_text_width(globaltext(text), " ", inventory_text_width);
}

// The screen has two modes: the list while target is empty, and the choice of a hero while it is
// set. In the second the cursor must stay where it is, since target_input finds the item through
// it.
struct ItemScreen {
    InventoryGrid grid{.first = command::done};
    // An entry outlasts the contents of its slot, as emptying a slot changes only the inventory.
    // Ask holds_item before relying on one.
    std::array<ItemDef, inventory_size> items{}; // of the used slots; they move with them
    std::optional<int> picked;

    // While a hero is being chosen for the item under the cursor.
    std::optional<HeroTarget> target;
    bool may_take_all = false;

    // The text box to open after leaving; 0 means none.
    int text_box = 0;

    // Indexed by position minus command::done, so the order must follow the constants: trash is -1
    // - -3 = 2.
    std::array<std::string, grid_columns> captions{command_caption(text_id::done),
                                                   command_caption(text_id::autosort),
                                                   command_caption(text_id::trash)};
    std::string discard = globaltext(text_id::discard);
    std::string cannot = globaltext(text_id::cannot);
};

// The sign is tested first because the commands' negative positions must not index the inventory.
bool holds_item(int position) {
    return position >= 0 && inventory[position].used;
}

// Commands count as usable, which gives them the normal colour in cell_at; an empty slot does not.
// A field use of either sign will do: positive ones are attacks, negative ones text boxes.
bool usable(const ItemScreen& screen, int position) {
    if (!holds_item(position))
        return position < 0;
    const ItemDef& item = screen.items[position];
    return item[item_word::field_use] != 0 || item[item_word::teaches_spell] > 0;
}

bool kept_for_good(const ItemScreen& screen, int position) {
    return holds_item(position) &&
           screen.items[position][item_word::consumption] == item_consumption::kept_for_good;
}

bool used_up_by_use(const ItemDef& item) {
    return item[item_word::consumption] == item_consumption::used_up;
}

// Attacks are stored one up, so that 0 can mean none: 5 gives attack 4, while 0 and the negative
// text boxes give no_attack.
int attack_of(const ItemDef& item) {
    return item[item_word::field_use] > 0 ? item[item_word::field_use] - 1 : no_attack;
}

// Both arrays have to change together, or a slot would be judged by another item's definition.
// Either slot may be empty.
void swap_inventory_slots(ItemScreen& screen, int a, int b) {
    std::swap(inventory[a], inventory[b]);
    std::swap(screen.items[a], screen.items[b]);
}

// The wanted slots keep their order; the others may not. True when anything moved.
bool move_to_front(ItemScreen& screen, const std::function<bool(int slot)>& wanted) {
    bool moved = false;
    // The number of wanted slots found so far, and so the place for the next one. Everything from
    // front up to slot is unwanted, so a swap never pushes a wanted one back. With x, y, W and
    // only W wanted, slots 0 and 2 swap to give W, y, x.
    int front = 0;
    for (int slot = 0; slot < inventory_size; ++slot) {
        if (!wanted(slot))
            continue;
        if (slot != front) {
            swap_inventory_slots(screen, front, slot);
            moved = true;
        }
        ++front;
    }
    return moved;
}

void autosort(ItemScreen& screen) {
    const bool closed_gaps = move_to_front(screen, holds_item);
    // After the first pass the items lie together from slot 0. Empty slots are not usable, so this
    // pass swaps items only with items and opens no new gap.
    const bool reordered = move_to_front(screen, [&](int slot) { return usable(screen, slot); });
    if (closed_gaps || reordered)
        play_accept_sound();
    else
        play_cancel_sound();
}

void throw_away_picked(ItemScreen& screen) {
    if (!screen.picked || kept_for_good(screen, *screen.picked))
        return;
    // Asked before the slot is emptied, when the answer would be lost. A picked empty slot just
    // loses its mark, without a sound.
    if (holds_item(*screen.picked))
        play_accept_sound();
    empty_inventory_slot(*screen.picked);
    screen.picked.reset();
}

// Teaching goes before casting: an item that does both looks for its first hero with no_attack.
void begin_hero_choice(ItemScreen& screen, const ItemDef& item) {
    const bool teaches = item[item_word::teaches_spell] > 0;
    const int attack = teaches ? no_attack : attack_of(item);
    HeroTarget target;
    // With no hero to be found, an item that teaches stops here, while one with an attack still
    // goes on to the choice.
    if (!next_target_hero(1, target.slot, attack, false)) {
        play_cancel_sound();
        if (teaches)
            return;
    }
    screen.target = target;
    // The test for teaching must come first, as attack is then no_attack and has no definition to
    // look up. Otherwise use_item has made sure of a positive field use.
    screen.may_take_all =
        !teaches && attack_def(attack)[attack_word::target_setting] == target_setting::one_or_all;
    play_accept_sound();
}

Next use_item(ItemScreen& screen, int slot) {
    const ItemDef& item = screen.items[slot];
    if (item[item_word::teaches_spell] > 0 || item[item_word::field_use] > 0) {
        begin_hero_choice(screen, item);
        return Next::stay;
    }
    if (used_up_by_use(item))
        consume_item_in_slot(slot);
    // Only a negative field use gets this far, because choose_slot lets through usable items
    // alone: -12 opens text box 12. The definition is the screen's own copy, so it can still be
    // read after the item is consumed.
    screen.text_box = -item[item_word::field_use];
    play_accept_sound();
    return Next::leave;
}

// The first press picks a slot; the second moves it or, on the same slot, uses it.
Next choose_slot(ItemScreen& screen, int slot) {
    // The pick is cleared at the outset, and only a first press sets it again. Pressing on 4 and
    // then 7 swaps those slots; pressing on 4 twice uses the item there. An empty pick equals no
    // slot.
    const std::optional<int> picked = std::exchange(screen.picked, std::nullopt);
    if (picked == slot)
        return usable(screen, slot) ? use_item(screen, slot) : Next::stay;
    if (picked)
        swap_inventory_slots(screen, *picked, slot);
    else
        screen.picked = slot;
    play_accept_sound();
    return Next::stay;
}

// Every key of the frame acts, also after one that closes the screen.
Next list_input(ItemScreen& screen) {
    Next next = Next::stay;
    if (control_pressed(control::cancel)) {
        // Cancel works in two stages: it first drops a pick, and leaves the screen only when there
        // is none.
        if (screen.picked) {
            screen.picked.reset();
            play_cancel_sound();
        } else {
            next = Next::leave;
        }
    }
    if (control_pressed(control::use)) {
        switch (screen.grid.cursor) {
        case command::done:
            next = Next::leave;
            break;
        case command::autosort:
            autosort(screen);
            break;
        case command::trash:
            throw_away_picked(screen);
            break;
        default:
            if (choose_slot(screen, screen.grid.cursor) == Next::leave)
                return Next::leave;
            // The choice of hero is for the item under the cursor, so the cursor stays on it.
            if (screen.target)
                return next;
        }
    }
    if (grid_input(screen.grid))
        play_cursor_sound();
    return next;
}

void announce_learned_spell(int slot, int attack) {
    const std::string message =
        concat(hero_names[slot], ' ', globaltext(text_id::learned), ' ', attackname(attack));
    // The box is 8 pixels wider than the text on either side, and both are centred on 160. A text
    // 200 wide gets a box of 216 and starts at 60; one 400 wide gets a box as wide as the page and
    // starts at 0.
    const int width = text_width(message);
    centerbox(160, 100, minvalue(width + 16, page_width), 24, box_style::panel, show_page);
    textoutlined(message, maxvalue(160 - width / 2, 0), 95, ui_colors[ui::heading], show_page);
    pageshow(show_page);
    keywaitany();
}

// True when it had an effect. An item may both teach and cast.
bool apply_item(const ItemDef& item, HeroTarget& target) {
    constexpr int learned_from_item = 0; // in place of a level
    const int spell = item[item_word::teaches_spell];
    // The attempt to learn comes last in the condition, so it is made only with a spell and a
    // hero. The spell number is passed as stored, one up, while attackname gets it less 1.
    const bool learned =
        spell > 0 && target.slot != no_slot && trylearn(target.slot, spell, learned_from_item);
    if (learned)
        announce_learned_spell(target.slot, spell - 1);

    const int attack = attack_of(item);
    // Worked out apart from learned, so that an item which has just taught its spell still casts
    // its attack.
    const bool cast = attack != no_attack &&
                      use_attack_on_heroes(attack, target.slot, no_slot, target.all_heroes);
    return learned || cast;
}

Next target_input(ItemScreen& screen) {
    if (control_pressed(control::cancel)) {
        play_cancel_sound();
        screen.target.reset();
        return Next::stay;
    }
    const int slot = screen.grid.cursor;
    const ItemDef& item = screen.items[slot];
    hero_target_input(*screen.target, attack_of(item), screen.may_take_all);
    // A use without effect costs nothing: the item is kept and the choice stays open for another
    // hero.
    if (!control_pressed(control::use) || !apply_item(item, *screen.target))
        return Next::stay;
    // An item that is not used up leaves the choice open too, so it can be used again at once.
    if (used_up_by_use(item) && consume_item_in_slot(slot))
        screen.target.reset();
    return Next::stay;
}

// While a hero is chosen this is the item's name, and over a filled slot its description. Over the
// trash it names the picked item, and says so if that can't be discarded.
std::string information(const ItemScreen& screen) {
    const int cursor = screen.grid.cursor;
    if (screen.target)
        return inventory[cursor].text;
    if (holds_item(cursor))
        return item_description(screen.items[cursor]);
    if (cursor != command::trash || !screen.picked || !holds_item(*screen.picked))
        return {};
    const std::string discard = concat(screen.discard, ' ', inventory[*screen.picked].text);
    return kept_for_good(screen, *screen.picked) ? concat(screen.cannot, ' ', discard, '!')
                                                 : discard;
}

GridCell cell_at(const ItemScreen& screen, int position) {
    const std::string& text =
        position < 0 ? screen.captions[position - command::done] : inventory[position].text;
    const bool under_cursor = position == screen.grid.cursor;
    // The pick outranks the cursor, which then shows only in the text colour.
    if (screen.picked == position)
        return {text, choice_colour(under_cursor), flashing(ui::highlight)};

    const bool kept = kept_for_good(screen, position);
    const bool can_use = usable(screen, position);
    if (under_cursor) {
        // Being kept for good is tested before being usable, so such an item has its own colour
        // even when it can be used.
        const int colour = kept ? ui::money : can_use ? ui::heading : ui::normal;
        return {text, ui_colors[colour], ui_colors[ui::highlight_alternate]};
    }
    const int colour = kept ? ui::selected_unavailable : can_use ? ui::normal : ui::unavailable;
    return {text, ui_colors[colour]};
}

void draw_items(const ItemScreen& screen) {
    const auto cell = [&](int position) { return cell_at(screen, position); };
    draw_grid(screen.grid, cell, information(screen));
    if (screen.target)
        draw_hero_targets(*screen.target, 160);
}

} // namespace

// Gives the text box to open, or 0 when the screen was simply left.
int item_screen() {
    ItemScreen screen;
    for (int slot = 0; slot < inventory_size; ++slot)
        if (holds_item(slot))
            screen.items[slot] = item_def(inventory[slot].item);

    play_accept_sound();
    // The mode is looked up anew for each input, so a target set or reset in one call decides
    // where the next one goes.
    run_screen({.input = [&] { return screen.target ? target_input(screen) : list_input(screen); },
                .draw = [&] { draw_items(screen); }});
    // When a text box follows, use_item has already played the accept sound.
    if (screen.text_box == 0) {
        play_cancel_sound();
        controlsclearusecancel();
    }
    return screen.text_box;
}
