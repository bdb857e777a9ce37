// The pieces that screens about the active heroes share.
#pragma once

#include "engine/sprite_cache.h"
#include "gamedata/global_texts.h"
#include "gamedata/party_state.h"

#include <string>
#include <vector>

// The lowest active slot that holds a hero; 0 when there is none.
int first_active_slot();

// Moves `slot` to the previous or next active hero on left or right, with the cursor sound. True
// when either was pressed.
bool step_between_heroes(int& slot);

// "current/maximum", without signs.
std::string stat_out_of_maximum(int slot, int stat);

std::string equipment_slot_name(int equipment_slot, const StatNames& names);

// The spell lists in a hero's battle menu, in its order. One without a name counts as none.
struct NamedSpellList {
    std::string name;
    int list = 0;
    SpellListType type{};
};
std::vector<NamedSpellList> named_spell_lists(int slot);

// An active hero's walkabout, facing the player.
void draw_hero_walkabout(int slot, bool walking, int x, int y);

// The choice of whom an item or a spell is used on.
struct HeroTarget {
    int slot = no_slot;
    int all_heroes = 0; // 0 for one target, else how many can be targeted
};

// Up and down move the mark; where allowed, left and right switch between one hero and all.
void hero_target_input(HeroTarget& target, int attack, bool may_take_all);
void draw_hero_targets(const HeroTarget& target, int centre_x);

// A hero's battle picture, held apart from the pictures and palettes of the map.
struct BattlePicture {
    FrameSetRef frames;
    SpritePalette palette{};
};
BattlePicture load_battle_picture(int picture, int palette);
void draw_battle_picture(const BattlePicture& picture, int frame, int x, int y);
