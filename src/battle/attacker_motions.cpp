/*
 * Queues the commands for the attacker's way in, its move at each hit and its way back. The public
 * functions switch on one animation number, so their cases belong together: a hero who walks in
 * for a swing is walked back, and a charge returns by a dash. Calls here only add to a script that
 * plays later, so the order of the calls is the order on screen, and a wait command holds back
 * what follows until a motion is done.
 */
#include "battle/attacker_motions.h"

#include "battle/action_commands.h"
#include "engine/records.h"
#include "gamedata/game_paths.h"
#include "gamedata/items.h"
#include "gamedata/lump_bytes.h"

namespace {

using namespace attacker_animation;

constexpr int above_the_screen = 200;

// Numbers below swing count as swing; one that no case names queues nothing.
int animation_of(const BattleState& battle) {
    return maxvalue(battle.action.attack[attack_word::attacker_animation], swing);
}

// The attacker needs at least one target, as front() has nothing to give from an empty list.
int first_target(const BattleState& battle) {
    return battle.combatants[battle.action.attacker].targets.front();
}

// Twenty pixels; -1 is towards the enemies.
void queue_walk(int hero, int direction) {
    emit_turn(hero);
    emit_motion(hero, 5 * direction, 0, 4, 0);
    emit_waitmotion();
}

void queue_dash(int attacker, int x, int y) {
    emit_moveto(attacker, x, y, 6, 6);
    emit_waitmotion();
}

void queue_spin(int attacker) {
    for (int turns = 0; turns < 3; ++turns) {
        for (const bool mirrored : {true, false}) {
            emit_mirror(attacker, mirrored);
            emit_pause(1);
        }
    }
}

void queue_landing(int attacker) {
    // Ten for twenty steps takes off just the 200 of above_the_screen, so the two must change
    // together.
    emit_heightmotion(attacker, -10, 20);
    emit_waitmotion();
}

HandPoint hero_hand_point(const BattleState& battle, int hero, int point) {
    return battle.heroes[hero].definition.hand_points[point];
}

// Read from the lump itself, whatever the game's last item is said to be.
HandPoint weapon_handle_point(int item, int point) {
    // Stays all zero for an item below 0, so an empty hand has its handle point at 0, 0.
    ItemDef weapon{};
    if (item >= 0)
        wordsload(game_lump(".itm"), record_offset(item, bytes_per_word * weapon.size()), weapon);
    const int at = item_word::handle_points + 2 * point;
    return {weapon[at], weapon[at + 1]};
}

// The hand points go with the weapon's two pictures in their order, the handle points in reverse.
void queue_weapon_in_hand(const BattleState& battle, int picture) {
    const int hero = battle.action.attacker;
    const HandPoint hand = hero_hand_point(battle, hero, picture);
    // Equipment is stored plus one, so an empty slot gives item -1.
    const HandPoint handle =
        weapon_handle_point(hero_equipment[hero][weapon_slot] - 1, 1 - picture);
    // The difference lays the handle on the hand: a hand at x 20 and a handle at x 6 give an
    // offset of 14.
    emit_alignbox(weapon_sprite, hero, false, false, hand.x - handle.x, hand.y - handle.y);
    emit_pose(weapon_sprite, picture);
}

void queue_swing(const BattleState& battle) {
    const int hero = battle.action.attacker;
    emit_pose(hero, hero_pose::standing);
    emit_pause(3);
    emit_pose(hero, hero_pose::arm_raised);
    queue_weapon_in_hand(battle, weapon_pose::raised);
    // Shown once it is in place, so that it does not flash up where it was last.
    emit_show(weapon_sprite);
    emit_pause(3);
    emit_pose(hero, hero_pose::striking);
    queue_weapon_in_hand(battle, weapon_pose::lowered);
}

void queue_cast(int hero) {
    emit_pose(hero, hero_pose::standing);
    emit_pause(3);
    emit_pose(hero, hero_pose::casting);
    emit_pause(3);
}

void queue_hero_leap(int hero) {
    emit_pose(hero, hero_pose::casting);
    emit_glide(hero, -40, 0, 7, 0);
    emit_heightmotion(hero, 20, 10);
    emit_waitmotion();
    emit_hide(hero);
    emit_pose(hero, hero_pose::standing);
}

void queue_hero_dive(int hero, int target) {
    // No wait stands between these commands, so the hero is raised, shown and lined up with the
    // target before the fall begins.
    emit_height(hero, above_the_screen);
    emit_pose(hero, hero_pose::arm_raised);
    emit_show(hero);
    emit_aligncentre(hero, target, 0, 0);
    emit_alignedge(hero, target, SpriteEdge::bottom, 0);
    queue_landing(hero);
    emit_pose(hero, hero_pose::hurt);
}

} // namespace

void queue_attacker_approach(const BattleState& battle) {
    const int attacker = battle.action.attacker;
    const bool hero = is_hero_slot(attacker);
    const BattleSprite& target = battle.sprites[first_target(battle)];
    // A hero stops at the target's right edge: x 100 and width 32 give 132. Enemies stop on the
    // other side. The y puts both bottom edges on one line: a target's bottom at 120 less an
    // attacker's height of 40 gives 80.
    const int beside_x = hero ? target.x + target.w : target.x - target.w;
    const int beside_y = bottom_edge(target) - battle.sprites[attacker].h;

    switch (animation_of(battle)) {
    case swing:
    case cast:
    case spin:
    case leap:
        // Enemies stay where they are for these four.
        if (hero)
            queue_walk(attacker, -1);
        break;
    case charge:
        emit_turn(attacker);
        queue_dash(attacker, beside_x, beside_y + 2);
        break;
    case blink:
        emit_place(attacker, beside_x, beside_y, false);
        break;
    }
}

void queue_hero_weapon(const BattleState& battle) {
    const int hero = battle.action.attacker;
    switch (animation_of(battle)) {
    case swing:
    // After a charge or a blink the hero already stands beside the target, so the swing is the
    // same.
    case charge:
    case blink:
        return queue_swing(battle);
    case cast:
    case cast_in_place:
        return queue_cast(hero);
    case spin:
        return queue_spin(hero);
    case leap:
        return queue_hero_leap(hero);
    case dive:
        return queue_hero_dive(hero, first_target(battle));
    }
}

void queue_attacker_strike(const BattleState& battle) {
    const int enemy = battle.action.attacker;
    const BattleSprite& sprite = battle.sprites[enemy];
    const BattleSprite& target = battle.sprites[first_target(battle)];
    switch (animation_of(battle)) {
    case swing:
    case cast: // a little hop
        emit_height(enemy, 2);
        emit_pause(1);
        emit_height(enemy, 0);
        break;
    case spin:
        queue_spin(enemy);
        break;
    case leap:
        emit_moveto(enemy, sprite.x + 50, sprite.y, 7, 7);
        emit_heightmotion(enemy, 10, 20);
        emit_waitmotion();
        emit_hide(enemy);
        break;
    case dive:
        emit_height(enemy, above_the_screen);
        emit_show(enemy);
        emit_place(enemy, target.x, target.y, false);
        queue_landing(enemy);
        break;
    }
}

void queue_attack_sprite_motion(const BattleState& battle) {
    const int attacker = battle.action.attacker;
    const bool hero = is_hero_slot(attacker);
    const int animation = animation_of(battle);
    const bool walks_back = animation == swing || animation == cast;
    const bool dashes_back = animation == charge || animation == dive;

    if (hero && walks_back)
        queue_walk(attacker, 1);
    if (hero && dashes_back) {
        emit_pose(attacker, hero_pose::standing);
        emit_turn(attacker);
    }
    if (dashes_back) {
        emit_height(attacker, 0);
        // The sprite's entry still holds the place from before the action, which is where the dash
        // ends.
        queue_dash(attacker, battle.sprites[attacker].x, battle.sprites[attacker].y);
    }
    if (hero && (walks_back || dashes_back || animation == cast_in_place))
        emit_pose(attacker, hero_pose::standing);
}
