/*
 * Turns a menu item into the text shown for it. The item's own caption comes first, with its codes
 * expanded; if that leaves nothing, a default is made from the type and sub type. The result is
 * then cut to the menu's character limit. Drawing and the search by caption both go through here,
 * so they agree on the text.
 */
#include "menus/menu_captions.h"

#include "engine/text.h"
#include "gamedata/general.h"
#include "gamedata/global_texts.h"
#include "gamedata/names.h"
#include "menus/menu_layout.h"
#include "rules/text_codes.h"
#include "script/instances.h"

namespace {

std::string default_caption(const MenuItem& item) {
    switch (item.type) {
    case MenuItemType::special_screen:
        return special_screen_caption(item.sub_type);
    case MenuItemType::open_menu:
        return concat("Menu ", item.sub_type);
    case MenuItemType::text_box:
        return concat("Text Box ", item.sub_type);
    case MenuItemType::script:
        return scriptdisplayname(item.sub_type, game_trigger_table);
    default:
        // Other types have no default, so an item of theirs without a caption shows nothing.
        return {};
    }
}

} // namespace

std::string menu_item_text(const MenuItem& item, const Menu& menu) {
    std::string text = expand_text_codes(item.caption);
    if (text.empty())
        text = default_caption(item);

    const int limit = menu.layout.max_characters;
    // A limit of 0 or less means no limit.
    if (limit <= 0 || text_length(text) <= limit)
        return text;
    // Right-aligned menus lose the start of a long text, others the end. With a limit of 5,
    // "Equipment" becomes "pment" (from 9 - 5 = 4) or "Equip".
    const bool keeps_end = menu.layout.alignment == menu_side::right;
    return text.substr(keeps_end ? text_length(text) - limit : 0, limit);
}

std::string special_screen_caption(int sub_type) {
    switch (sub_type) {
    case special_screen::items:
        return globaltext(text_id::items);
    case special_screen::spells:
        return globaltext(text_id::spells);
    case special_screen::status:
        return globaltext(text_id::status);
    case special_screen::equip:
        return globaltext(text_id::equip);
    case special_screen::order:
        return globaltext(text_id::order);
    case special_screen::team:
        return globaltext(text_id::team);
    case special_screen::order_or_team:
        // The same option decides which screen run_special_screen opens, so the two must change
        // together.
        return globaltext(game_option(Option::order_opens_team) ? text_id::team : text_id::order);
    case special_screen::map:
    case special_screen::map_anywhere:
        return globaltext(text_id::map);
    case special_screen::save:
    case special_screen::save_anywhere:
        return globaltext(text_id::save);
    case special_screen::load:
        return "Load";
    case special_screen::quit:
        return globaltext(text_id::quit);
    case special_screen::volume:
        return globaltext(text_id::volume);
    default:
        return {};
    }
}
