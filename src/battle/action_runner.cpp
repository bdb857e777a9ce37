/*
 * Plays the commands of the action under way, a stretch at a time. Each call counts down the
 * current wait and, once it is 0, performs commands until one sets a new wait or the action ends.
 * The code that performs a command also pops its operands, so the pops here must match the pushes
 * of the emit functions in number and order. After the end, leftover commands are dropped and a
 * chained attack may be set up.
 */
#include "battle/action_runner.h"

#include "battle/action_commands.h"
#include "battle/caption.h"
#include "battle/deaths.h"
#include "battle/inflict.h"
#include "battle/targets.h"
#include "engine/random.h"
#include "engine/sound_effects.h"
#include "engine/stacks.h"

#include <algorithm>

namespace {

// The values come in the order in which they were emitted, so the names that a caller binds must
// follow the parameters of the emit function.
template <int count>
std::array<int, count> pop_operands() {
    std::array<int, count> operands{};
    for (int& operand : operands)
        operand = valuestackpop16();
    return operands;
}

// The step is a whole number, so the sprite may stop short of the full distance or pass it: 50
// over 8 ticks gives steps of 6, which cover 48. With 0 ticks there is no motion and no division.
SpriteMotion motion_over(int distance, int ticks) {
    return {ticks, ticks == 0 ? 0 : round_even(static_cast<long double>(distance) / ticks)};
}

void align_edge(BattleSprite& sprite, const BattleSprite& reference, SpriteEdge edge, int offset) {
    switch (edge) {
    case SpriteEdge::top:
        sprite.y = reference.y + offset;
        break;
    case SpriteEdge::right:
        // Brings the right edges together: a reference at 100 with a width of 32 puts a sprite 24
        // wide at 108 when the offset is 0.
        sprite.x = reference.x + reference.w + offset - sprite.w;
        break;
    case SpriteEdge::bottom:
        sprite.y = bottom_edge(reference) + offset - sprite.h;
        break;
    case SpriteEdge::left:
        sprite.x = reference.x + offset;
        break;
    }
}

// The commands that put a sprite in line with another.
void perform_alignment(BattleState& battle, ActionCommand command, BattleSprite& sprite) {
    // The sprite's own slot was popped by perform(); the reference comes next in all three
    // commands.
    const BattleSprite& reference = battle.sprites[valuestackpop16()];
    if (command == ActionCommand::align_edge) {
        // An edge that names no side comes without an offset.
        const int edge = valuestackpop16();
        if (is_index(edge, side_count))
            align_edge(sprite, reference, static_cast<SpriteEdge>(edge), valuestackpop16());
    } else if (command == ActionCommand::centre_on) {
        const auto [x_offset, y_offset] = pop_operands<2>();
        sprite.x = centre_x(reference) - sprite.w / 2 + x_offset;
        sprite.y = centre_y(reference) - sprite.h / 2 + y_offset;
    } else {
        const auto [right, bottom, x_offset, y_offset] = pop_operands<4>();
        // The box is two edges in turn, one for x and one for y, each with its own offset.
        align_edge(sprite, reference, right ? SpriteEdge::right : SpriteEdge::left, x_offset);
        align_edge(sprite, reference, bottom ? SpriteEdge::bottom : SpriteEdge::top, y_offset);
    }
}

// The commands that set a sprite moving.
void perform_motion(ActionCommand command, BattleSprite& sprite) {
    if (command == ActionCommand::height_motion) {
        const auto [ticks, step] = pop_operands<2>();
        sprite.z_motion = {ticks, step};
    } else if (command == ActionCommand::motion) {
        const auto [x_ticks, y_ticks, x_step, y_step] = pop_operands<4>();
        sprite.x_motion = {x_ticks, x_step};
        sprite.y_motion = {y_ticks, y_step};
    } else {
        const auto [x, y, x_ticks, y_ticks] = pop_operands<4>();
        const bool to_point = command == ActionCommand::move_to;
        // The distance to a point is measured when the command runs, from where the sprite is
        // then: from 160 to 200 in 10 ticks is 4 a tick. For a glide, x and y are already
        // distances.
        sprite.x_motion = motion_over(to_point ? x - sprite.x : x, x_ticks);
        sprite.y_motion = motion_over(to_point ? y - sprite.y : y, y_ticks);
    }
}

void perform_on_sprite(BattleState& battle, ActionCommand command, int slot) {
    BattleSprite& sprite = battle.sprites[slot];
    switch (command) {
    case ActionCommand::show:
    case ActionCommand::hide:
        sprite.visible = command == ActionCommand::show;
        break;
    case ActionCommand::pose:
        set_pose(sprite, valuestackpop16());
        // A new pose ends a hero's walking, which the turn command switches on and off.
        if (is_hero_slot(slot))
            battle.heroes[slot].turned = false;
        break;
    case ActionCommand::turn:
        set_pose(sprite, hero_pose::standing);
        if (is_hero_slot(slot))
            battle.heroes[slot].turned = !battle.heroes[slot].turned;
        break;
    case ActionCommand::place:
        sprite.x = valuestackpop16();
        sprite.y = valuestackpop16();
        // The last operand of a place is the mirror flag, so the next case finishes the work.
        [[fallthrough]];
    case ActionCommand::mirror:
        sprite.mirrored = valuestackpop16() != 0;
        break;
    case ActionCommand::height:
        sprite.z = valuestackpop16();
        break;
    case ActionCommand::align_edge:
    case ActionCommand::centre_on:
    case ActionCommand::align_box:
        perform_alignment(battle, command, sprite);
        break;
    default:
        perform_motion(command, sprite);
    }
}

// A command that takes a sprite must be listed here. Otherwise perform() would leave its operands
// on the stack, and the next pop would take the sprite's slot for an opcode.
bool acts_on_a_sprite(ActionCommand command) {
    switch (command) {
    case ActionCommand::motion:
    case ActionCommand::place:
    case ActionCommand::show:
    case ActionCommand::hide:
    case ActionCommand::pose:
    case ActionCommand::move_to:
    case ActionCommand::height:
    case ActionCommand::turn:
    case ActionCommand::height_motion:
    case ActionCommand::align_edge:
    case ActionCommand::centre_on:
    case ActionCommand::align_box:
    case ActionCommand::glide:
    case ActionCommand::mirror:
        return true;
    default:
        return false;
    }
}

void send_everyone_home(BattleState& battle) {
    for (int slot = 0; slot < combatant_count; ++slot) {
        BattleSprite& sprite = battle.sprites[slot];
        if (is_hero_slot(slot) && is_weak(battle, slot))
            set_pose(sprite, hero_pose::weak);
        // A sprite that is running off keeps its place, or it would jump back into view at its
        // home.
        if (!sprite.runs_off) {
            sprite.x = sprite.home_x;
            sprite.y = sprite.home_y;
        }
    }
}

void perform(BattleState& battle, ActionCommand command) {
    switch (command) {
    case ActionCommand::end:
        send_everyone_home(battle);
        battle.action.current_attack = no_attack;
        break;
    case ActionCommand::inflict:
        inflict(battle, valuestackpop16());
        break;
    case ActionCommand::sound:
        soundplay(valuestackpop16(), false);
        break;
    case ActionCommand::pause:
        battle.action.command_wait = valuestackpop16();
        break;
    case ActionCommand::wait_motion:
        // Must be negative: count_down_wait() would count a positive value down, and 0 would not
        // hold back the next command.
        battle.action.command_wait = BattleAction::until_motion_stops;
        break;
    default: // the opcodes that no list holds do nothing and have no operands
        if (acts_on_a_sprite(command))
            perform_on_sprite(battle, command, valuestackpop16());
    }
}

bool is_moving(const BattleSprite& sprite) {
    return sprite.x_motion.ticks != 0 || sprite.y_motion.ticks != 0 || sprite.z_motion.ticks != 0;
}

// Among the combatants and the effects; the weapon is not waited for.
bool anything_moving(const BattleState& battle) {
    return std::any_of(battle.sprites.begin(), battle.sprites.begin() + weapon_sprite, is_moving);
}

void count_down_wait(BattleState& battle) {
    int& wait = battle.action.command_wait;
    // A pause of 3 drops to 2, 1 and 0 over the next three calls, and the third goes straight on
    // to the next command. The wait for motion stays as it is until nothing moves.
    if (wait > 0)
        --wait;
    else if (!anything_moving(battle))
        wait = 0;
}

void end_action(BattleState& battle) {
    // A caption with a time of 0 was set to outlast the action, so it has to be removed here;
    // others run out by themselves.
    if (battle.action.attack[attack_word::caption_time] == 0)
        battle_caption = {};
    boss_death_rule(battle);
    check_battle_outcome(battle);
}

bool chain_follows(const BattleState& battle) {
    const AttackDef& attack = battle.action.attack;
    const int attacker = battle.action.attacker;
    // The setting holds the attack's number plus one, with 0 for no chain. The chance is rolled
    // just when there is a chain, and an attacker without hit points does not go on.
    return attack[attack_word::chain_attack] > 0 &&
           random_chance(attack[attack_word::chain_chance]) && hp_of(battle, attacker) > 0 &&
           (!attack_has_more(attack, attack_more_bit::chains_only_on_hit) ||
            battle.combatants[attacker].hit_flag);
}

void start_chained_attack(BattleState& battle) {
    BattleAction& action = battle.action;
    Combatant& attacker = battle.combatants[action.attacker];
    const int attack_plus_one = action.attack[attack_word::chain_attack];
    const AttackDef next = attack_def(attack_plus_one - 1);

    action.phase = ActionPhase::to_build;
    // A next attack without a delay takes over the action at once: a setting of 5 makes attack 4
    // current. One with a delay is queued instead, and the queue keeps the number plus one because
    // 0 there means that nothing waits.
    if (next[attack_word::delay] < 1) {
        action.current_attack = attack_plus_one - 1;
        attacker.queued_attack = 0;
    } else {
        attacker.queued_attack = attack_plus_one;
        attacker.action_delay = next[attack_word::delay];
    }

    const auto differs = [&](int word) { return next[word] != action.attack[word]; };
    // action.attack still holds the attack that has just ended. If both aim in the same way, the
    // attacker keeps its present targets; otherwise new ones are chosen, unless no enemy is left.
    if (!all_enemies_down(battle) &&
        (differs(attack_word::target_class) || differs(attack_word::target_setting)))
        aim_automatically(battle, action.attacker, next);
}

} // namespace

void run_action_script(BattleState& battle) {
    count_down_wait(battle);
    // Commands that set no wait follow one another within a single call, so a list without waits
    // is over in one go.
    while (battle.action.command_wait == 0 && action_under_way(battle))
        perform(battle, pop_action_command());
    if (action_under_way(battle))
        return;

    end_action(battle);
    // Values left above the battle's base would lie under the commands of the next action, so they
    // go before a chained attack can be built.
    discard_action_script();
    if (chain_follows(battle))
        start_chained_attack(battle);
}
