// Saved games: slot n of save_file is two records of 30000 bytes from byte 60000 n. Every write is
// all or nothing; one that fails is logged, shown to the player and returns false.
#pragma once

#include "gamedata/party_state.h"

#include <array>
#include <optional>
#include <string>

constexpr int menu_slot_count = 4;    // the slots of the save and load screen
constexpr int script_slot_count = 32; // those that scripts reach
constexpr int quick_save_slot = 32;

// The slot last picked on the save and load screen + 1; 0: none yet.
inline int last_save_slot = 0;

bool writesaveslot(int slot);
// False, with only gen reloaded, when the slot holds no game.
bool readsaveslot(int slot);

// Word 0 of a slot: its format version, 0 when it is missing, cut short or unwritten.
int read_slot_marker(int slot);
// Holds a game of the current version, the only ones that menus and scripts offer.
bool slot_used(int slot);
// Holds a game that readsaveslot accepts.
bool slot_loadable(int slot);
int count_used_save_slots();

bool erase_save_slot(int slot);

// Globals first..last, within 0..last_low_global, straight from or into a slot.
void readslotglobals(int slot, int first, int last);
bool writeslotglobals(int slot, int first, int last);

struct SlotPreview {
    struct Hero {
        bool present = false;
        int battle_picture = 0, battle_palette = 0;
    };
    int map = 0;
    int days = 0, hours = 0, minutes = 0;
    std::array<Hero, active_party_size> heroes;
    std::string leader_name;
    int leader_level = 0;
};

// Nothing unless the slot is used.
std::optional<SlotPreview> read_slot_preview(int slot);

// Empties all that a slot holds, and the script strings, and reloads gen.
void clear_saved_state();
void newgamesetup();
