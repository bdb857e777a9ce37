#include "battle/inflict.h"

#include "battle/attack_costs.h"
#include "battle/attack_resolution.h"
#include "battle/deaths.h"
#include "battle/enemies.h"
#include "battle/hero_menus.h"
#include "battle/running_away.h"
#include "battle/stealing.h"
#include "battle/targets.h"
#include "rules/tags.h"

#include <cstdlib>
#include <optional>

namespace {

// When an attack's tag effect applies.
enum class TagMoment { reached = 1, hit, missed, killed };

// An attack has two, side by side from attack_word::tag_effects.
struct TagEffect {
    static constexpr int words = 3;

    int tag; // negative: to clear
    int when;
    int condition;
};

// Unlike elsewhere, tags 0 and 1 are not special here.
void apply_attack_tag(const TagEffect& effect, TagMoment now) {
    if (effect.when != static_cast<int>(now))
        return;
    if (effect.condition == 0 || tag_is_set(std::abs(effect.condition)) == (effect.condition > 0))
        set_tag(std::abs(effect.tag), effect.tag >= 0);
}

void apply_attack_tags(const AttackDef& attack, TagMoment now) {
    for (const int at : {attack_word::tag_effects, attack_word::tag_effects + TagEffect::words})
        apply_attack_tag({attack[at], attack[at + 1], attack[at + 2]}, now);
}

void cancel_queued_attack(Combatant& target) {
    if (target.queued_attack > 0 && !attack_has_more(attack_def(target.queued_attack - 1),
                                                     attack_more_bit::cannot_be_cancelled))
        target.queued_attack = 0;
}

void erase_rewards(BattleEnemyDef& enemy) {
    for (const int word : {enemy_word::gold, enemy_word::experience, enemy_word::item_chance,
                           enemy_word::rare_item_chance})
        enemy[word] = 0;
}

// Gives whether an enemy forbids the flight that the hit calls for, if it calls for one.
std::optional<bool> apply_side_effects_of_hit(BattleState& battle, int target) {
    const AttackDef& attack = battle.action.attack;
    if (attack_has_more(attack, attack_more_bit::cancels_target_action))
        cancel_queued_attack(battle.combatants[target]);
    if (attack_has(attack, attack_bit::erases_rewards) && is_enemy_slot(target))
        erase_rewards(enemy_in_slot(battle, target));
    std::optional<bool> flight_forbidden;
    if (attack_has(attack, attack_bit::makes_party_run))
        flight_forbidden = unescapable_enemy_alive(battle);
    apply_attack_tags(attack, TagMoment::hit);
    if (hp_of(battle, target) == 0)
        apply_attack_tags(attack, TagMoment::killed);
    if (steal_command(battle, battle.action.attacker, target, attack))
        refresh_usable_items(battle);
    return flight_forbidden;
}

void fall_or_stand(BattleState& battle, int target) {
    start_dying(battle, target);
    if (hp_of(battle, target) > 0) {
        battle.sprites[target].visible = true;
        battle.sprites[target].dissolve = 0;
    }
}

} // namespace

void inflict(BattleState& battle, int target) {
    BattleAction& action = battle.action;
    battle.unjudged_blow = true; // judged when the action ends
    apply_attack_tags(action.attack, TagMoment::reached);
    std::optional<bool> flight_forbidden;
    if (resolve_attack(battle, action.attacker, target, action.attack, action.target_count))
        flight_forbidden = apply_side_effects_of_hit(battle, target);
    else
        apply_attack_tags(action.attack, TagMoment::missed);

    fall_or_stand(battle, target);
    if (is_enemy_slot(target) &&
        !attack_has_more(action.attack, attack_more_bit::triggers_no_spawn))
        spawn_on_element_hit(battle, target);
    // Only now, with anyone the hit calls in, is it known whether the blow has won the battle.
    if (flight_forbidden)
        force_escape(battle, *flight_forbidden);

    pay_for_action(battle);

    // This action's remaining hits keep their targets; the new ones are for a chained attack.
    if (all_heroes_down(battle))
        action.current_attack = no_attack;
    else if (hp_of(battle, target) == 0 && !all_enemies_down(battle))
        aim_automatically(battle, action.attacker, action.attack);
}
