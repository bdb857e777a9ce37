/*
 * Turns the attack of the current action into a queue of commands that show it: the approach, one
 * round of strike, effect and flinch per hit, and the end. The battle is only read here, so the
 * positions are those at queuing time, before any of the commands has moved a sprite. They are
 * gathered once in a Scene, which the attack's pattern then hands to one of several hit functions.
 * These are built from the same small steps, in which whatever is shown, posed or pushed aside has
 * to be hidden, posed or moved back later.
 */
#include "battle/effect_patterns.h"

#include "battle/action_commands.h"
#include "battle/attacker_motions.h"
#include "engine/debug_log.h"
#include "engine/pages.h"
#include "engine/random.h"

#include <vector>

namespace {

constexpr int effect_size = sprite_shape(SpriteKind::effect).width;
constexpr int sky_height = 180;
constexpr int middle_y = page_height / 2;

// A target, with its own effect sprite and that sprite's place over it.
struct Mark {
    int slot;
    int effect;
    int x, y;
    int width; // the target's
};

// Holds references into the battle, so it must not outlive the call that builds it. Each hit of an
// attack works from the same scene.
struct Scene {
    const BattleState& battle;
    const AttackDef& attack;
    int pattern;
    int attacker;
    std::vector<Mark> marks;
    bool by_enemy;          // an enemy's effects are mirrored,
    bool flight_mirrored;   // but most of those that fly only if the attack allows it
    int launch_x, launch_y; // just in front of the attacker
    int near_x, far_x;      // just off the screen behind the attacker, and on the other side
};

std::vector<Mark> marks_of(const BattleState& battle) {
    const BattleAction& action = battle.action;
    // A hero who steps forward and targets himself will have left the place read here by the time
    // the effect lands, so his mark is moved 20 pixels to the left: from x 240 to 220, say.
    const bool steps_forward =
        is_hero_slot(action.attacker) &&
        action.attack[attack_word::attacker_animation] != attacker_animation::cast_in_place;
    std::vector<Mark> marks;
    int effect = first_effect_slot;
    for (const int slot : battle.combatants[action.attacker].targets) {
        const BattleSprite& target = battle.sprites[slot];
        const int shift = slot == action.attacker && steps_forward ? -20 : 0;
        // Measured up from the bottom edge, so that effects sit at the feet of tall and short
        // targets alike: a bottom edge at 150 gives y 102 for any height.
        marks.push_back({slot, effect++, target.x + shift, bottom_edge(target) - 48, target.w});
    }
    return marks;
}

Scene scene_of(const BattleState& battle) {
    const BattleAction& action = battle.action;
    const BattleSprite& attacker = battle.sprites[action.attacker];
    const bool by_enemy = is_enemy_slot(action.attacker);
    // Enemies attack to the right and heroes to the left, hence the swapped signs. A sprite's x is
    // its left edge, so it is just out of sight at -effect_size on one side and at page_width on
    // the other.
    return {
        .battle = battle,
        .attack = action.attack,
        .pattern = action.attack[attack_word::effect_pattern],
        .attacker = action.attacker,
        .marks = marks_of(battle),
        .by_enemy = by_enemy,
        .flight_mirrored =
            by_enemy && !attack_has(action.attack, attack_bit::effect_never_mirrored),
        .launch_x = attacker.x + (by_enemy ? effect_size : -effect_size),
        .launch_y = attacker.y,
        .near_x = by_enemy ? -effect_size : page_width,
        .far_x = by_enemy ? page_width : -effect_size,
    };
}

// Steps that the patterns share

void strike(const Scene& scene) {
    // A hero's weapon stays in view after this until relax or the hit function itself hides it.
    if (scene.by_enemy)
        queue_attacker_strike(scene.battle);
    else
        queue_hero_weapon(scene.battle);
}

void relax(const Scene& scene) {
    emit_hide(weapon_sprite);
    emit_pose(scene.attacker, hero_pose::standing);
}

void impact_sound(const Scene& scene) {
    // The attack stores the sound's number plus one, with 0 for silence: 5 plays sound 4.
    if (scene.attack[attack_word::sound] > 0)
        emit_sound(scene.attack[attack_word::sound] - 1);
}

// The target flinches away from the middle of the screen.
void hit(const Scene& scene, const Mark& mark) {
    emit_hit(mark.slot);
    // A push of 3 times 2, or 6 pixels. recover sends the same push the other way, so the two have
    // to be changed together or targets drift with each hit.
    emit_motion(mark.slot, is_hero_slot(mark.slot) ? 3 : -3, 0, 2, 0);
    if (is_hero_slot(mark.slot)) {
        const bool cured = attack_has(scene.attack, attack_bit::cures);
        emit_pose(mark.slot, cured ? hero_pose::arm_raised : hero_pose::hurt);
    }
}

void recover(const Mark& mark) {
    emit_motion(mark.slot, is_hero_slot(mark.slot) ? -3 : 3, 0, 2, 0);
    emit_pose(mark.slot, hero_pose::standing);
}

void hit_all(const Scene& scene) {
    for (const Mark& mark : scene.marks)
        hit(scene, mark);
}

// Hides the first `effects` effect sprites too.
void recover_all(const Scene& scene, int effects) {
    // Marks take consecutive effect slots from the first one on, so a count is enough to hide
    // them. Patterns that show more effects than there are targets pass their own count.
    for (int i = 0; i < effects; ++i)
        emit_hide(first_effect_slot + i);
    for (const Mark& mark : scene.marks)
        recover(mark);
}

void recover_all(const Scene& scene) {
    recover_all(scene, scene.battle.action.target_count);
}

// One hit of each pattern

void hit_without_effect(const Scene& scene) {
    // The targets are not pushed or posed here, so no recover follows.
    strike(scene);
    for (const Mark& mark : scene.marks)
        emit_hit(mark.slot);
    emit_hide(weapon_sprite);
}

// Once only: with each further hit a falling effect starts where it came to rest.
void place_effects_on_targets(const Scene& scene) {
    for (const Mark& mark : scene.marks) {
        // A circling effect starts one target width above its mark. With a width of 40 and a mark
        // at (100, 90) it starts at (100, 50), goes through (60, 90), (100, 130) and (140, 90),
        // and comes back to (100, 50), ready for the next hit.
        const int rise = scene.pattern == effect_pattern::circling ? mark.width : 0;
        emit_place(mark.effect, mark.x, mark.y - rise, scene.by_enemy);
        if (scene.pattern == effect_pattern::falling)
            emit_height(mark.effect, sky_height);
    }
}

// To the point that lies so many of its widths from the target.
void circle_to(const Mark& mark, int across, int down) {
    emit_moveto(mark.effect, mark.x + across * mark.width, mark.y + down * mark.width, 3, 3);
}

void circle_all_to(const Scene& scene, int across, int down) {
    for (const Mark& mark : scene.marks)
        circle_to(mark, across, down);
    // One wait after all the moves lets the effects circle together instead of in turn.
    emit_waitmotion();
}

void release_effect_on_target(const Scene& scene, const Mark& mark) {
    emit_show(mark.effect);
    if (scene.pattern == effect_pattern::circling) {
        circle_to(mark, -1, 0);
    } else if (scene.pattern == effect_pattern::falling) {
        emit_heightmotion(mark.effect, 20, -10);
    } else if (scene.pattern == effect_pattern::scattering) {
        // Leaving room for the effect's own size keeps the whole picture on the page. Each target
        // gets a new random place with each hit.
        const int x = random_below(page_width - effect_size);
        const int y = random_below(page_height - effect_size);
        emit_moveto(mark.effect, x, y, 6, 6);
    }
}

void hit_on_targets(const Scene& scene) {
    const bool circling = scene.pattern == effect_pattern::circling;
    strike(scene);
    for (const Mark& mark : scene.marks)
        release_effect_on_target(scene, mark);
    emit_pause(scene.pattern == effect_pattern::falling ? 5 : 2);
    relax(scene);
    // The first quarter, to the left, was sent off at the release. These three close the circle
    // above the target.
    if (circling) {
        circle_all_to(scene, 0, 1);
        circle_all_to(scene, 1, 0);
        circle_all_to(scene, 0, -1);
    }
    impact_sound(scene);
    hit_all(scene);
    if (!circling)
        emit_pause(3);
    recover_all(scene);
    emit_pause(2);
}

// One effect sprite visits the targets in the order of the list, and each target has recovered
// before the next flight begins. The effect is placed again for each hit, because the previous one
// left it beyond the far side of the screen.
void hit_target_to_target(const Scene& scene) {
    constexpr int effect = first_effect_slot;
    strike(scene);
    emit_place(effect, scene.launch_x, scene.launch_y, scene.flight_mirrored);
    emit_show(effect);
    impact_sound(scene);
    for (const Mark& mark : scene.marks) {
        emit_moveto(effect, mark.x, mark.y, 5, 5);
        emit_waitmotion();
        hit(scene, mark);
        // Without this pause the recovery would start while the flinch is still running.
        emit_pause(3);
        recover(mark);
        emit_hide(weapon_sprite);
    }
    emit_moveto(effect, scene.far_x, middle_y, 5, 5);
    emit_waitmotion();
    emit_hide(effect);
}

// What follows the launch of effects that take a moment to arrive.
void land_flying_effects(const Scene& scene, int effects) {
    impact_sound(scene);
    // A fixed wait, not one for the motion to stop, so a slower flight in the callers needs a
    // longer pause here.
    emit_pause(8);
    relax(scene);
    hit_all(scene);
    emit_pause(3);
    recover_all(scene, effects);
    emit_pause(3);
}

void hit_with_missiles(const Scene& scene) {
    const bool from_target = scene.pattern == effect_pattern::from_target;
    const bool from_the_sky = scene.pattern == effect_pattern::from_the_sky;
    // Placing is part of the hit, so a second missile starts from the beginning again. With
    // from_target the flight is reversed, from the mark to the attacker.
    for (const Mark& mark : scene.marks) {
        if (from_target) {
            emit_place(mark.effect, mark.x, mark.y, scene.flight_mirrored);
        } else if (from_the_sky) {
            emit_place(mark.effect, scene.near_x, middle_y, scene.flight_mirrored);
            emit_height(mark.effect, sky_height);
        } else {
            emit_place(mark.effect, scene.launch_x, scene.launch_y, scene.flight_mirrored);
        }
    }
    strike(scene);
    for (const Mark& mark : scene.marks) {
        emit_show(mark.effect);
        if (from_target)
            emit_moveto(mark.effect, scene.launch_x, scene.launch_y, 6, 6);
        else
            emit_moveto(mark.effect, mark.x, mark.y, 6, 6);
        // 30 times 6 is the whole sky_height of 180, so the effect comes down to the ground.
        if (from_the_sky)
            emit_heightmotion(mark.effect, 30, -6);
    }
    land_flying_effects(scene, scene.battle.action.target_count);
}

// Eight effects close in on a single target from all sides. For a mark at (100, 90) the first
// starts at (100, 40) and the third at (150, 90).
void hit_with_ring(const Scene& scene) {
    constexpr int ring[][2] = {{0, -50}, {30, -30}, {50, 0},  {30, 30},
                               {0, 50},  {-30, 30}, {-50, 0}, {-30, -30}};
    constexpr int effects = std::ssize(ring);
    const Mark& centre = scene.marks.front();
    for (int i = 0; i < effects; ++i)
        emit_place(first_effect_slot + i, centre.x + ring[i][0], centre.y + ring[i][1],
                   scene.flight_mirrored);
    strike(scene);
    for (int i = 0; i < effects; ++i) {
        emit_show(first_effect_slot + i);
        emit_moveto(first_effect_slot + i, centre.x, centre.y, 4, 4);
    }
    // The ring's own count, because the single target accounts for just one of the eight sprites
    // to be hidden.
    land_flying_effects(scene, effects);
}

void hit_with_sweep(const Scene& scene) {
    for (const Mark& mark : scene.marks)
        emit_place(mark.effect, scene.near_x, mark.y, scene.flight_mirrored);
    strike(scene);
    for (const Mark& mark : scene.marks) {
        emit_show(mark.effect);
        emit_moveto(mark.effect, mark.x, mark.y, 8, 8);
    }
    impact_sound(scene);
    emit_pause(4);
    relax(scene);
    // The targets are hit when the effects have arrived, and the effects then fly on past them to
    // the other side.
    emit_waitmotion();
    for (const Mark& mark : scene.marks) {
        hit(scene, mark);
        emit_moveto(mark.effect, scene.far_x, mark.y, 5, 7);
    }
    emit_waitmotion();
    recover_all(scene);
    emit_pause(3);
}

void hit_with_volley(const Scene& scene) {
    // An attack on all targets keeps its full spread even when one target is left. Spread out, the
    // sprites start 15 pixels below each other, so the one with index 4 is at y 60.
    const bool in_one_line =
        scene.marks.size() == 1 && scene.attack[attack_word::target_setting] != target_setting::all;
    for (int i = 0; i < effect_sprite_count; ++i)
        emit_place(first_effect_slot + i, scene.near_x,
                   in_one_line ? scene.marks.front().y : 15 * i, scene.by_enemy);
    strike(scene);
    impact_sound(scene);
    for (int i = 0; i < effect_sprite_count; ++i) {
        emit_show(first_effect_slot + i);
        // Each sprite covers 24 times 16, or 384 pixels, wherever the targets stand. The pause
        // after it staggers the releases.
        emit_motion(first_effect_slot + i, scene.by_enemy ? 24 : -24, 0, 16, 0);
        emit_pause(1);
    }
    emit_pause(15);
    relax(scene);
    hit_all(scene);
    // Lets the sprites still in flight finish before recover_all hides them.
    emit_waitmotion();
    recover_all(scene, effect_sprite_count);
    emit_pause(2);
}

using QueueHit = void (*)(const Scene&);

QueueHit hit_for(const Scene& scene) {
    switch (scene.pattern) {
    case effect_pattern::on_target:
    case effect_pattern::falling:
    case effect_pattern::scattering:
        return hit_on_targets;
    case effect_pattern::circling:
        // The ring takes eight sprites for one target; with several, each target gets one circling
        // effect.
        return scene.marks.size() == 1 ? hit_with_ring : hit_on_targets;
    case effect_pattern::to_target:
    case effect_pattern::from_target:
    case effect_pattern::from_the_sky:
        return hit_with_missiles;
    case effect_pattern::volley:
        return hit_with_volley;
    case effect_pattern::target_to_target:
        return hit_target_to_target;
    case effect_pattern::sweeping:
        return hit_with_sweep;
    default:
        return hit_without_effect;
    }
}

} // namespace

void queue_effect_pattern(const BattleState& battle, int hits) {
    const Scene scene = scene_of(battle);
    // A pattern out of range is turned away before anything is queued.
    if (!indexcheck(scene.pattern, effect_pattern::none + 1, "effect pattern"))
        return;
    const QueueHit queue_hit = hit_for(scene);

    // Asks for the chosen function and not the pattern, since circling with one target becomes a
    // ring, which places its own effects.
    if (queue_hit == hit_on_targets)
        place_effects_on_targets(scene);
    queue_attacker_approach(battle);
    // Without an effect the sound is queued once for the whole attack; the other hit functions
    // queue it with each hit.
    if (scene.pattern == effect_pattern::none)
        impact_sound(scene);
    for (int i = 0; i < hits; ++i)
        queue_hit(scene);
    queue_attack_sprite_motion(battle);
    if (scene.pattern != effect_pattern::none &&
        scene.pattern != effect_pattern::target_to_target) {
        for (const Mark& mark : scene.marks)
            emit_pose(mark.slot, hero_pose::standing);
    }
    // Queued last, after the closing motions, and also when hits is 0.
    emit_end();
}
