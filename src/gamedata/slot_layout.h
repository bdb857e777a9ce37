// The layout of a save slot, described once for both saving and loading. Word numbers run through
// the slot's two records.
#pragma once

#include "gamedata/word_cursor.h"

#include <span>

constexpr int slot_record_words = 15'000;
constexpr int slot_words = 2 * slot_record_words;

constexpr int current_slot_version = 3;
constexpr int oldest_slot_version = 2;

namespace slot_word {
constexpr int version = 0;
constexpr int map = 1;
constexpr int leader_position = 2;
constexpr int battle_countdown = 5;
constexpr int camera = 7;
constexpr int gold = 9;
constexpr int general = 34;
constexpr int npcs = 535;
constexpr int tags = 2636;
constexpr int heroes = 2763;
constexpr int stats = 3305;
constexpr int battle_menus = 4453;
constexpr int spells = 4699;
constexpr int level_mp = 8799;
constexpr int experience = 9127;
constexpr int names = 11'259;
constexpr int inventory_form = 11'956;
constexpr int packed_inventory = 11'959;
constexpr int inventory_texts = 12'195;
constexpr int equipment = 14'595;
constexpr int inventory_pairs = 14'800;

constexpr int shop_stock = slot_record_words;
constexpr int hero_locks = slot_record_words + 5000;
constexpr int followers = slot_record_words + 5004;
constexpr int globals_low_halves = slot_record_words + 5013;
constexpr int vehicle = slot_record_words + 6038;
constexpr int newer_stats_mark = slot_record_words + 6060;
constexpr int newer_stats = newer_stats_mark + 1;
constexpr int base_elements_mark = slot_record_words + 6307;
constexpr int globals_high_halves = slot_record_words + 6513;
constexpr int upper_globals = slot_record_words + 7538;
} // namespace slot_word

// Stands before each block that the slots of older players lack.
constexpr int slot_block_mark = 4444;
constexpr int saved_name_words = 17;

// Writes the game in progress into a cleared slot, or reads it from one as it stands there.
void transfer_saved_game(WordCursor slot);

// All the words of a slot, through both its records.
using SlotWords = std::span<int, slot_words>;

// The blocks on their own. The NPCs are placed relative to the current map's saved origin.
void packnpcplacements(SlotWords slot);
void unpacknpcplacements(SlotWords slot);
// Every stack packed in a word, with its text; then the first hundred as (item, count) pairs.
void packinventory(SlotWords slot);
void unpackinventory(SlotWords slot);
void packinventorypairs(SlotWords slot);
void unpackinventorypairs(SlotWords slot);
