/*
 * Moves and animates the battle's sprites tick by tick and draws them onto draw_page, and loads
 * the backdrop into a page of its own. Motion is kept for each axis as ticks left and a step, and
 * a death as the countdown in dissolve; animation advances these and drawing turns them into a
 * picture. Drawing changes state too: the harm texts rise and age as they are drawn, so a second
 * draw in one tick would hurry them.
 */
#include "battle/field.h"

#include "engine/font.h"
#include "engine/pages.h"
#include "engine/random.h"
#include "gamedata/game_paths.h"
#include "gamedata/general.h"

#include <algorithm>
#include <numeric>
#include <span>
#include <utility>

namespace {

void animate_hero(BattleState& battle, int hero) {
    BattleSprite& sprite = battle.sprites[hero];
    // With a toggle of 1, frame 2 becomes 3 and 3 becomes 2 again; with 0 the frame stays.
    if (battle.heroes[hero].turned)
        set_pose(sprite, sprite.frame ^ battle.frame_toggle);
    // Comes after the turned pose and so overrides it. The attacker is left out to keep the pose
    // its action gave it.
    if (hero != battle.action.attacker && still_fighting(battle) && is_weak(battle, hero))
        set_pose(sprite, hero_pose::weak);
    if (victory_on_screen(battle) && hp_of(battle, hero) > 0 && battle.frame_toggle == 0) {
        // The current frame serves as the memory of the cheer, so a hero in any other pose goes to
        // standing first and raises an arm the next time.
        const bool cheering = sprite.frame != hero_pose::standing;
        set_pose(sprite, cheering ? hero_pose::standing : hero_pose::arm_raised);
    }
}

// The sign of ticks is the direction and its size the time left. From position 100 with step 4 and
// ticks -3, the position goes 96, 92, 88 and then rests, as ticks has reached 0.
void advance(int& position, SpriteMotion& motion) {
    position += sign_of(motion.ticks) * motion.step;
    motion.ticks -= sign_of(motion.ticks);
}

// An unknown cycle runs forward.
std::span<const int> effect_frames(int cycle) {
    // Each picture is listed twice so that it lasts two ticks.
    static constexpr std::array forward{0, 0, 1, 1, 2, 2};
    static constexpr std::array backward{2, 2, 1, 1, 0, 0};
    static constexpr std::array forward_and_back{0, 0, 1, 1, 2, 2, 1, 1};
    if (cycle == picture_cycle::forward_and_back)
        return forward_and_back;
    return cycle == picture_cycle::backward ? backward : forward;
}

void animate_effect(BattleSprite& effect, int cycle) {
    if (cycle == picture_cycle::random) {
        constexpr int pictures = sprite_shape(SpriteKind::effect).frames;
        effect.rest_pose = random_below(pictures);
        effect.frame = random_below(pictures);
        return;
    }
    const std::span<const int> frames = effect_frames(cycle);
    // The remainder also brings in an index left by a longer cycle: 7 from the eight-entry one
    // becomes 8 % 6 = 2 in a six-entry one.
    effect.effect_frame_index = (effect.effect_frame_index + 1) % static_cast<int>(frames.size());
    set_pose(effect, frames[effect.effect_frame_index]);
}

void animate_death(BattleSprite& sprite, int slot) {
    // Returns before the countdown, so a fallen hero's sprite is not hidden here.
    if (is_hero_slot(slot))
        return set_pose(sprite, hero_pose::fallen);
    if (sprite.runs_off) {
        sprite.x -= run_off_speed;
        sprite.mirrored = true;
    } else {
        erode_packed_copy(sprite, slot);
    }
    // Must start above 0, which the caller checks; from 0 it would go negative and miss the test
    // that hides the sprite.
    if (--sprite.dissolve == 0)
        sprite.visible = false;
}

SpriteFrame faded(SpriteFrame picture, const BattleSprite& sprite) {
    // The style is stored plus one, so that 0 can mean the game's default.
    const int style =
        sprite.dissolve_style != 0 ? sprite.dissolve_style - 1 : gen[gen_word::default_enemy_fade];
    const int length = dissolve_length(sprite);
    // The countdown is turned into time elapsed: with a length of 20 and 5 ticks left, the fade is
    // at 15 of 20.
    return framedissolve(std::move(picture), length, length - sprite.dissolve, style);
}

void draw_sprite(const BattleSprite& sprite, int slot) {
    const SpriteFrame* stored = frameat(sprite.frames, sprite.frame);
    // A frame number without a picture falls back on the first one.
    SpriteFrame picture = stored ? *stored : sprite.frames->front();
    if (sprite.mirrored)
        picture = frameflipx(std::move(picture));
    // An enemy that runs off stays whole; for it the countdown only times its leaving.
    if (is_enemy_slot(slot) && sprite.dissolve > 0 && !sprite.runs_off)
        picture = faded(std::move(picture), sprite);
    framedrawscaled(&picture, sprite.palette.get(), sprite.x, sprite.y - sprite.z, 1, true,
                    draw_page);
}

std::array<int, battle_sprite_count> back_to_front(const BattleState& battle) {
    std::array<int, battle_sprite_count> slots{};
    std::iota(slots.begin(), slots.end(), 0);
    // Sprites whose feet are lower on the screen are drawn later and cover the others. The sort is
    // stable, so at equal height the higher slot lies on top every time, without flicker.
    std::stable_sort(slots.begin(), slots.end(), [&battle](int a, int b) {
        return bottom_edge(battle.sprites[a]) < bottom_edge(battle.sprites[b]);
    });
    return slots;
}

void draw_harm_text(HarmText& harm) {
    if (harm.timer == 0)
        return;
    textaround(harm.text, harm.x, harm.y, harm.colour, draw_page);
    harm.y -= 2;
    // A special colour lasts for one text only.
    if (--harm.timer == 0)
        harm.colour = HarmText::normal_colour;
}

} // namespace

void load_battle_backdrop(BattleState& battle, int backdrop) {
    battle.backdrop_frame = backdrop;
    pageloadfile(game_lump(".mxs"), backdrop, battle_backdrop_page);
}

void animate_backdrop(BattleState& battle) {
    const int first = battle.formation[formation_word::backdrop];
    const int extra = battle.formation[formation_word::extra_backdrops];
    if (extra <= 0 || gen[gen_word::format_version] < current_format_version)
        return;
    // The delay runs from 0 up to and including the formation's value, so a value of 3 changes the
    // backdrop every fourth tick.
    battle.backdrop_delay =
        wrapstep(battle.backdrop_delay, 0, battle.formation[formation_word::backdrop_delay], 1);
    // The first backdrop comes on top of the extra ones: first 5 with 2 extra goes 5, 6, 7, 5.
    if (battle.backdrop_delay == 0)
        load_battle_backdrop(battle, wrapstep(battle.backdrop_frame, first, first + extra, 1));
}

void animate_battle_sprites(BattleState& battle) {
    for (int hero = 0; hero < active_party_size; ++hero)
        animate_hero(battle, hero);
    // The weapon only ever follows its hero.
    for (int slot = 0; slot < weapon_sprite; ++slot) {
        BattleSprite& sprite = battle.sprites[slot];
        advance(sprite.x, sprite.x_motion);
        advance(sprite.y, sprite.y_motion);
        advance(sprite.z, sprite.z_motion);
    }
    for (int slot = 0; slot < combatant_count; ++slot) {
        BattleSprite& effect = battle.sprites[first_effect_slot + slot];
        if (effect.visible)
            animate_effect(effect, battle.action.attack[attack_word::picture_cycle]);
        // Runs after animate_hero, so the fallen pose replaces any pose set earlier in the tick.
        if (battle.sprites[slot].dissolve > 0)
            animate_death(battle.sprites[slot], slot);
    }
}

void draw_battle_sprites(BattleState& battle) {
    for (const int slot : back_to_front(battle)) {
        const BattleSprite& sprite = battle.sprites[slot];
        // A hidden sprite is still drawn while it dissolves, but one without pictures or palette
        // cannot be.
        if ((!sprite.visible && sprite.dissolve <= 0) || !sprite.frames || !sprite.palette)
            continue;
        if (battle_debug_view)
            draw_packed_copy(sprite, slot);
        else
            draw_sprite(sprite, slot);
    }
    // Drawn after all the sprites, so that none covers a text.
    for (Combatant& combatant : battle.combatants)
        draw_harm_text(combatant.harm);
}
