// "binsize.bin", through which newer editors enlarge records without breaking older players, and
// "fixbits.bin", the register of one-time fixes.
#pragma once

// In the order of the file's words.
enum class Binsize {
    attack_extension,
    shop_stock,
    song_data,
    sfx_data,
    map_general,
    menus,
    menu_items,
    ui_colours,
    text_boxes,
};

// Record sizes in bytes.
int binsizedefault(Binsize lump);
int binsizecurrent(Binsize lump);
int binsizestored(Binsize lump);
void binsizewrite(Binsize lump, int bytes);

// Words that hold both the stored and the current layout.
int binsizewords(Binsize lump);

bool readfixbit(int fix);
void writefixbit(int fix, bool applied);
