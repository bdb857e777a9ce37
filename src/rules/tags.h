// Tags: 2048 flags that the game's author uses as conditions everywhere.
#pragma once

#include "gamedata/heroes.h"

#include <array>

// Tags 0 and 1 are reserved, as conditions use those numbers for "default" and "never".
constexpr int first_free_tag = 2;

// A tag outside 0..2047 is logged; it reads as clear and is not written.
bool tag_is_set(int tag);
void set_tag(int tag, bool on);

// Sets tag n for n > 1 and clears tag -n for n < -1.
void apply_tag_change(int change);

// 0: the fallback; 1: never; -1: always; n: tag n is set; -n: tag n is clear.
bool tag_condition_holds(int condition, bool fallback);

// Both conditions hold, where 0 counts as holding.
bool both_conditions_hold(int first, int second);

// The automatic tags, which follow the party and its items.
struct ItemTags {
    int owned = 0, in_inventory = 0, equipped = 0, equipped_by_active = 0;
};
inline std::array<HeroTags, 60> hero_tag_numbers{};
inline std::array<ItemTags, 255> item_tag_numbers{};

void clear_tag_caches();
void build_tag_caches();
void update_hero_tags();
void update_item_tags();
void update_automatic_tags(); // both

// Hides and shows NPCs by their tag conditions and one-time tags.
void refresh_npc_visibility();
