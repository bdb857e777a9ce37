// The interface: its colours, its words and its menus.
#include "game/art.h"
#include "gamedata/global_texts.h"

namespace sample {
namespace {

void choose_colours() {
    // The whole set is cleared first, so a colour that is not chosen below keeps its empty value.
    UIColorSet& colours = game.master_palettes[0].interface_colours = {};
    // One letter is one colour, and further letters go to the numbers that follow. "yz" sets both
    // selected and selected + 1, so a string that is too long would run into the next entry.
    const auto choose = [&colours](int first, std::string_view letters) {
        for (const char letter : letters)
            colours[first++] = colour(letter);
    };
    choose(ui::normal, "w");
    choose(ui::unavailable, "5");
    choose(ui::selected, "yz");
    choose(ui::selected_unavailable, "op");
    choose(ui::highlight, "BC");
    choose(ui::meter_filling, "B");
    choose(ui::meter_full, "J");
    choose(ui::hp_bar, "ef");
    choose(ui::heading, "Q");
    choose(ui::outline, "k");
    choose(ui::hint, "K");
    choose(ui::money, "y");
    choose(ui::shadow, "k");
    // Every style from panel onwards gets the common pair first, and the four lines after the loop
    // then replace it for their own styles. They must stay after the loop or it would undo them.
    for (int style = box_style::panel; style < box_style::count; ++style)
        choose(ui::box_fill(style), "Aq");
    choose(ui::box_fill(box_style::inset), "AD");
    choose(ui::box_fill(box_style::warning), "RU");
    choose(ui::box_fill(box_style::notice), "15");
    choose(ui::box_fill(box_style::plain), "13");
}

void choose_words() {
    // The assignment replaces the whole table, so these six are the texts the game sets for
    // itself. A further word must be added to this list.
    game.global_texts = {
        {stat_name::first_element + element::fire, "Fire"},
        {stat_name::first_element + element::water, "Water"},
        {stat_name::first_armour_slot + 2, "Hands"},
        {stat_name::first_armour_slot + 3, "Feet"},
        {stat_name::money, "shells"},
        {text_id::experience.number, "Exp"},
    };
}

// A line shows while both tag conditions hold.
Menu journal() {
    // A positive number asks for the tag to be on and a negative one for it to be off. The first
    // line gives no tags and so has the default 0 for both.
    const auto line = [](std::string_view text, int condition1 = 0, int condition2 = 0) {
        MenuItem item = make_menu_item(text);
        item.condition1 = condition1;
        item.condition2 = condition2;
        // A line whose tags do not hold is hidden, not shown greyed out, so the journal lists just
        // what matters now.
        item.hide_when_disabled = true;
        item.close_when_chosen = true;
        return item;
    };
    // With every tag off, the player sees the first line, the one about the inn and the one about
    // the boat. Sailing swaps the boat for the cave, the tablet adds its riddle, and passing the
    // gate replaces both of those with the dragon.
    Menu menu = make_menu({
        line("Bring back the light!"),
        line("Find help at the inn.", -tag::sorrel_hired),
        line("Dragons can't abide rain.", tag::sorrel_hired),
        line("Borrow a boat, out east.", -tag::has_sailed),
        line("Search Glimmer Cave.", tag::has_sailed, -tag::gate_passed),
        line("Sea, leaf, flame. Run!", tag::read_tablet, -tag::gate_passed),
        line("Have a word with the dragon.", tag::gate_passed),
    });
    menu.name = "Journal";
    // A menu counts box styles from one lower than ui::box_fill does, so this is the style
    // coloured as notice above.
    menu.box_style = box_style::notice - 1;
    menu.layout = {.y_offset = 94, .anchor_y = 1, .alignment = -1, .min_characters = 36};
    return menu;
}

void add_menus() {
    const auto screen = [](int which) {
        return make_menu_item("", MenuItemType::special_screen, which);
    };
    // The journal is built and added within the list, because its item has to hold the number that
    // add returns. The reference is to the stored menu, so the name and layout set below land in
    // the game.
    Menu& menu = game.menus[main_menu_id] = make_menu({
        screen(special_screen::items),
        screen(special_screen::spells),
        screen(special_screen::equip),
        screen(special_screen::status),
        make_menu_item("Journal", MenuItemType::open_menu, game.menus.add(journal())),
        screen(special_screen::map),
        screen(special_screen::save),
        screen(special_screen::volume),
        screen(special_screen::quit),
    });
    menu.name = "Main";
    menu.layout = {.x_offset = -154,
                   .y_offset = -94,
                   .anchor_x = -1,
                   .anchor_y = -1,
                   .alignment = -1,
                   .min_characters = 8};
}

} // namespace

void add_interface() {
    choose_colours();
    choose_words();
    add_menus();
}

} // namespace sample
