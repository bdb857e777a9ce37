/*
 * Maps the integer offsets that scripts use to the fields of menus and items. Plain integers are
 * reached through a pointer found by a switch, which reading and writing share. Flags, and an
 * item's type, are not plain integers, so the four public functions convert them before trying the
 * switch. A null pointer leads to the log.
 */
#include "menus/menu_fields.h"

#include "engine/debug_log.h"
#include "engine/text.h"

namespace {

// These two take a const record for reading and any other for writing. They give null unless the
// offset names a plain integer.
template <typename MenuRecord>
auto plain_menu_field(MenuRecord& menu, int offset) -> decltype(&menu.box_style) {
    switch (offset) {
    case menu_field::box_style:
        return &menu.box_style;
    case menu_field::text_colour:
        return &menu.text_colour;
    case menu_field::max_rows:
        return &menu.max_rows;
    case menu_field::x_offset:
        return &menu.layout.x_offset;
    case menu_field::y_offset:
        return &menu.layout.y_offset;
    case menu_field::anchor_x:
        return &menu.layout.anchor_x;
    case menu_field::anchor_y:
        return &menu.layout.anchor_y;
    case menu_field::alignment:
        return &menu.layout.alignment;
    case menu_field::min_characters:
        return &menu.layout.min_characters;
    case menu_field::max_characters:
        return &menu.layout.max_characters;
    case menu_field::border:
        return &menu.layout.border;
    default:
        return nullptr;
    }
}

template <typename ItemRecord>
auto plain_item_field(ItemRecord& item, int offset) -> decltype(&item.sub_type) {
    switch (offset) {
    case menu_item_field::sub_type:
        return &item.sub_type;
    case menu_item_field::condition1:
        return &item.condition1;
    case menu_item_field::condition2:
        return &item.condition2;
    case menu_item_field::set_tag:
        return &item.set_tag;
    case menu_item_field::toggle_tag:
        return &item.toggle_tag;
    // Three offsets in a row share one array: 30 - 29 = 1 gives extra[1]. Without all three cases
    // the index could leave the array.
    case menu_item_field::extra:
    case menu_item_field::extra + 1:
    case menu_item_field::extra + 2:
        return &item.extra[offset - menu_item_field::extra];
    default:
        return nullptr;
    }
}

void log_bad_offset(std::string_view routine, int offset) {
    debuglogwrite(concat(routine, ": ", offset, " is an invalid integer offset"));
}

} // namespace

// Reading never changes the menu; the flags are packed into one integer on the spot.
int read_menu_int(const Menu& menu, int offset) {
    if (offset == menu_field::flags)
        return packmenuflags(menu);
    if (const int* field = plain_menu_field(menu, offset))
        return *field;
    log_bad_offset("read_menu_int", offset);
    return 0;
}

// Values are stored as given, so the code that uses them has to cope with any integer. Drawing,
// for instance, clamps the box style and wraps the text colour.
void write_menu_int(Menu& menu, int offset, int value) {
    if (offset == menu_field::flags)
        unpackmenuflags(menu, value);
    else if (int* field = plain_menu_field(menu, offset))
        *field = value;
    else
        log_bad_offset("write_menu_int", offset);
}

int read_menu_item_int(const MenuItem& item, int offset) {
    if (offset == menu_item_field::type)
        return static_cast<int>(item.type);
    if (offset == menu_item_field::flags)
        return packmenuitemflags(item);
    if (const int* field = plain_item_field(item, offset))
        return *field;
    log_bad_offset("read_menu_item_int", offset);
    return 0;
}

void write_menu_item_int(MenuItem& item, int offset, int value) {
    // The number may match no named type. The switches over the type need their default case for
    // that: such an item has no default caption and no action of its own.
    if (offset == menu_item_field::type)
        item.type = static_cast<MenuItemType>(value);
    else if (offset == menu_item_field::flags)
        unpackmenuitemflags(item, value);
    else if (int* field = plain_item_field(item, offset))
        *field = value;
    else
        log_bad_offset("write_menu_item_int", offset);
}
