// Anything that the battle shows on its backdrop: a combatant, an attack's effect or a weapon.
#pragma once

#include "engine/sprite_cache.h"
#include "gamedata/sprite_kinds.h"

#include <string_view>

// A hero's eight battle pictures.
namespace hero_pose {
constexpr int standing = 0; // alternates with the next one while walking
constexpr int arm_raised = 2;
constexpr int striking = 3;
constexpr int casting = 4;
constexpr int hurt = 5;
constexpr int weak = 6;
constexpr int fallen = 7;
} // namespace hero_pose

namespace weapon_pose {
constexpr int raised = 0;
constexpr int lowered = 1;
} // namespace weapon_pose

// Movement along one axis: a step each tick, backwards when the ticks are negative.
struct SpriteMotion {
    int ticks = 0;
    int step = 0;
};

struct BattleSprite {
    int home_x = 0, home_y = 0; // where a combatant stands between actions
    int x = 0, y = 0;
    int z = 0; // height above the ground
    int w = 0, h = 0;
    SpriteMotion x_motion, y_motion, z_motion;
    bool visible = false; // a combatant that is not cannot be targeted either
    bool mirrored = false;

    // Ticks left of an enemy's death. A fallen hero's stays above 0 until the hero is revived.
    int dissolve = 0;
    int dissolve_style = 0; // these two as in enemy_word
    int dissolve_time = 0;
    bool runs_off = false; // the dying enemy leaves to the left instead of fading

    SpriteKind kind = SpriteKind::none;
    FrameSetRef frames;
    SpritePaletteRef palette;
    int frame = 0;
    int rest_pose = 0;          // the picture of the debug view
    int effect_frame_index = 0; // an effect's place in its cycle of pictures
};

inline void set_pose(BattleSprite& sprite, int picture) {
    sprite.rest_pose = sprite.frame = picture;
}

// Every kind of sprite is an even number of pixels wide and high.
inline int centre_x(const BattleSprite& sprite) {
    return sprite.x + sprite.w / 2;
}

inline int centre_y(const BattleSprite& sprite) {
    return sprite.y + sprite.h / 2;
}

inline int bottom_edge(const BattleSprite& sprite) {
    return sprite.y + sprite.h;
}

inline int dissolve_length(const BattleSprite& sprite) {
    return sprite.dissolve_time != 0 ? sprite.dissolve_time : sprite.w / 2;
}

void set_sprite_kind(BattleSprite& sprite, SpriteKind kind);

// Replaces the pictures and the palette of the sprite in that slot. What is missing is logged,
// the pictures with `failure`, and such a sprite is not drawn.
void load_battle_pictures(BattleSprite& sprite, int slot, int picture, int palette,
                          std::string_view failure);

// The debug view draws from packed copies of the picture records, kept in a page. All the effects
// share one copy.
void load_packed_copy(const BattleSprite& sprite, int slot, int picture, int palette);
void erode_packed_copy(const BattleSprite& sprite, int slot); // a tick of an enemy's fading
void draw_packed_copy(const BattleSprite& sprite, int slot);
