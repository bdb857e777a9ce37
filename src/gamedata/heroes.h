// Hero definitions: the 636-byte records of ".dt0".
#pragma once

#include "gamedata/stats.h"

#include <array>
#include <string>

constexpr int hero_record_bytes = 636;
constexpr int spell_list_count = 4;
constexpr int spell_list_length = 24;
constexpr int spells_per_level = 3; // in a level-MP list

// The record's words.
namespace hero_word {
constexpr int name = 0; // word text, 16 characters
constexpr int battle_picture = 17;
constexpr int battle_palette = 18;
constexpr int walkabout_picture = 19;
constexpr int walkabout_palette = 20;
constexpr int default_level = 21;
constexpr int default_weapon = 22;
constexpr int stats = 23;  // 12 pairs: at level 0, at level 99
constexpr int spells = 47; // 4 x 24 pairs, as in SpellEntry
constexpr int bits = 240;
constexpr int list_names = 243; // 4 word texts, 10 characters each
constexpr int list_types = 288;
constexpr int tags = 292;
constexpr int max_name_length = 296;
constexpr int hand_points = 297; // x, y, x, y
} // namespace hero_word

namespace hero_bit {
constexpr int rename_on_joining = 24;
constexpr int rename_from_status = 25;
constexpr int hide_empty_spell_lists = 26;
} // namespace hero_bit

enum class SpellListType { mp, level_mp, random };

struct SpellEntry {
    int attack = 0;      // attack + 1; 0: none
    int learn_level = 0; // level + 1; 0: not learned by levelling
};

// Tags that are kept set while the party has the hero, and so on.
struct HeroTags {
    int owned = 0, alive = 0, leader = 0, active = 0;
};

struct HandPoint {
    int x = 0, y = 0;
};

struct HeroDef {
    std::string name;
    int battle_picture = 0, battle_palette = 0;
    int walkabout_picture = 0, walkabout_palette = 0;
    int default_level = 0; // negative: the party's average
    int default_weapon = 0;
    std::array<int, stat_count> stats_at_0{}, stats_at_99{};
    std::array<std::array<SpellEntry, spell_list_length>, spell_list_count> spells{};
    std::array<int, 3> bits{}; // element_bit and hero_bit
    std::array<std::string, spell_list_count> list_names;
    std::array<SpellListType, spell_list_count> list_types{};
    HeroTags tags;
    int max_name_length = 0;                // 0 means 16
    std::array<HandPoint, 2> hand_points{}; // of battle pictures 2 and 3
};

// A bad number is logged and leaves the record as it was.
void DeSerHeroDef(const std::string& file, HeroDef& hero, int id);
void loadherodef(HeroDef& hero, int id);
void writeherodef(const std::string& file, const HeroDef& hero, int id);

// loadherodef into a cleared record.
HeroDef hero_def(int id);
