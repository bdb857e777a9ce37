// The game's own menus: "menus.bin" and "menuitem.bin".
#pragma once

#include <array>
#include <string>

constexpr int menu_item_count = 21;
constexpr int main_menu_id = 0;
constexpr int blank_menu_id = -1;

// What an item's sub-type names.
enum class MenuItemType { caption, special_screen, open_menu, text_box, script };

constexpr int disabled_caption = 1; // the sub-type of a caption that cannot be chosen

namespace special_screen {
constexpr int items = 0;
constexpr int spells = 1;
constexpr int status = 2;
constexpr int equip = 3;
constexpr int order = 4;
constexpr int team = 5;
constexpr int order_or_team = 6;
constexpr int map = 7;  // where the map allows it
constexpr int save = 8; // where the map allows it
constexpr int load = 9;
constexpr int quit = 10;
constexpr int volume = 11;
constexpr int map_anywhere = 12;
constexpr int save_anywhere = 13;
} // namespace special_screen

struct MenuItem {
    int handle = 0;
    bool exists = false;
    bool disabled = false; // worked out each frame
    int owner = 0;         // menu + 1; 0: a free record
    std::string caption;
    int sort_key = 0;
    MenuItemType type{};
    int sub_type = 0;
    int condition1 = 0, condition2 = 0;
    int set_tag = 0; // set when positive, cleared when negative
    int toggle_tag = 0;
    std::array<int, 3> extra{};
    bool hide_when_disabled = false;
    bool close_when_chosen = false;
};

using MenuItems = std::array<MenuItem, menu_item_count>;

// In the order of their bits.
struct MenuFlags {
    bool dithered = false;
    bool no_scrollbar = false;
    bool allows_gameplay = false;
    bool suspends_player = false;
    bool no_box = false;
    bool no_cancel = false;
    bool no_controls = false;
    bool blocks_main_menu = false;
};

// In the order of the file.
struct MenuLayout {
    int x_offset = 0, y_offset = 0; // from the centre of the screen
    int anchor_x = 0, anchor_y = 0; // -1 left or top, 0 centre, 1 right or bottom
    int alignment = 0;              // of the text, likewise
    int min_characters = 0;
    int max_characters = 0; // 0: no limit
    int border = 0;
};

struct MenuBox {
    int x = 0, y = 0, width = 0, height = 0;
};

struct Menu {
    int id = blank_menu_id;
    int handle = 0;
    std::string name;
    int box_style = 0;
    int text_colour = 0; // 0: the usual one
    int max_rows = 0;    // 0: no limit
    MenuItems items;
    MenuFlags flags;
    MenuBox box; // worked out at each drawing
    MenuLayout layout;
};

inline bool item_visible(const MenuItem& item) {
    return item.exists && !(item.disabled && item.hide_when_disabled);
}

inline bool item_opens(const MenuItem& item, int screen) {
    return item.type == MenuItemType::special_screen && item.sub_type == screen;
}

std::string menus_file();
std::string menu_items_file();

void clearmenu(Menu& menu);
void clearmenuitems(Menu& menu);
void clearmenuitem(MenuItem& item); // keeps its handle and its disabled flag

// A number that the game does not have gives a blank menu.
void loadmenu(Menu& menu, int id, bool skip_items = false);
bool savemenu(Menu& menu, int id);

int packmenuflags(const Menu& menu);
void unpackmenuflags(Menu& menu, int bits);
int packmenuitemflags(const MenuItem& item);
void unpackmenuitemflags(MenuItem& item, int bits);

// Visible items come first, by sort key.
void sortmenuitems(MenuItems& items);

// Gives the slot used; a full menu is logged and gives -1.
int add_item_to_menu(Menu& menu, const std::string& caption, MenuItemType type, int sub_type);

void fill_default_main_menu(Menu& menu);
