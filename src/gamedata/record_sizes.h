// "binsize.bin", through which newer editors enlarge records without breaking older players, and
// "fixbits.bin", the register of one-time fixes.
#pragma once

#include "engine/numbers.h"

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
constexpr int binsize_count = 9;

// Record sizes in bytes.
int binsizedefault(Binsize lump);
int binsizecurrent(Binsize lump);
int binsizestored(Binsize lump);
bool binsizewrite(Binsize lump, int bytes);

// binsizestored for a reader. A size of 0, which leaves it nothing to read, is logged.
int checked_record_size(Binsize lump);

inline int words_in(int bytes) {
    return round_even(bytes / 2.0L);
}

// Words that hold both the stored and the current layout.
int binsizewords(Binsize lump);

bool readfixbit(int fix);
bool writefixbit(int fix, bool applied);
