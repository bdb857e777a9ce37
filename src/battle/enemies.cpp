/*
 * Turns formation entries into enemies in combatant slots, lets those enemies call in more, and
 * counts the ones still in play. A formation entry holds an enemy's number plus one, 0 meaning
 * free, and belongs to the slot first_enemy_slot + entry. Spawning writes a number into a free
 * entry and then runs load_battle_enemy on it, which reads the definition, places the sprite and
 * copies the stats. The formation is thus the record of which places are taken, while HP and
 * sprite visibility decide who counts as present.
 */
#include "battle/enemies.h"

#include "engine/debug_log.h"
#include "engine/text.h"
#include "gamedata/record_text.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::array enemy_sizes{SpriteKind::small_enemy, SpriteKind::medium_enemy,
                                 SpriteKind::large_enemy};

void place_enemy_sprite(BattleState& battle, int entry) {
    const BattleEnemyDef& enemy = battle.enemy_defs[entry];
    const int slot = first_enemy_slot + entry;
    BattleSprite& sprite = battle.sprites[slot];

    // Of the slot's last enemy only the size stays, for a definition that names none.
    SpriteKind kind = sprite.kind;
    // A size outside the table must not index it; the slot then falls back on the kind read above.
    if (indexcheck(enemy[enemy_word::picture_size], std::ssize(enemy_sizes), "enemy picture size"))
        kind = enemy_sizes[enemy[enemy_word::picture_size]];
    // Wipes the motion, dissolve and pictures of the slot's last enemy, so the old kind has to be
    // read before this.
    sprite = {};
    if (kind != SpriteKind::none)
        set_sprite_kind(sprite, kind);

    sprite.x = sprite.home_x = battle.formation[formation_word::x(entry)];
    sprite.y = sprite.home_y = battle.formation[formation_word::y(entry)];
    sprite.visible = true;
    sprite.dissolve_style = enemy[enemy_word::dissolve_style];
    sprite.dissolve_time = enemy[enemy_word::dissolve_time];
}

// Needs enemy_defs[entry] to be filled already; it reads nothing from the formation.
void take_on_definition(BattleState& battle, int entry) {
    const BattleEnemyDef& enemy = battle.enemy_defs[entry];
    const int slot = first_enemy_slot + entry;
    const int picture = enemy[enemy_word::picture];
    const int palette = enemy[enemy_word::palette];
    load_packed_copy(battle.sprites[slot], slot, picture, palette);
    load_battle_pictures(battle.sprites[slot], slot, picture, palette,
                         concat("Failed to load enemy sprite (#", entry, ")"));

    CombatantStats& stats = battle.stats[slot];
    // Current and maximum start equal, so the enemy has full HP whatever the slot held before.
    for (int stat = 0; stat < stat_count; ++stat)
        stats.current[stat] = stats.maximum[stat] = enemy[enemy_word::stats + stat];
    Combatant& combatant = battle.combatants[slot];
    // Only the bits and the name are replaced in the combatant; its other fields carry over.
    std::copy_n(enemy.begin() + enemy_word::bits, combatant.bits.size(), combatant.bits.begin());
    combatant.name = readwordtext(enemy, enemy_word::name, enemy_name_length);
}

// Gives a formation entry, not a combatant slot, though no_slot stands for none. With
// highest_entry_first, i = 0 looks at the last entry.
int free_enemy_slot(const Formation& formation, SpawnOrder order) {
    for (int i = 0; i < formation_entry_count; ++i) {
        const int entry =
            order == SpawnOrder::lowest_entry_first ? i : formation_entry_count - 1 - i;
        if (formation[formation_word::enemy(entry)] == 0)
            return entry;
    }
    return no_slot;
}

// The test is handed combatant slots, not formation entries.
template <typename Test>
int count_enemy_slots(Test test) {
    int count = 0;
    for (int slot = first_enemy_slot; slot < combatant_count; ++slot) {
        if (test(slot))
            ++count;
    }
    return count;
}

// Both halves matter: a dissolving enemy stays visible until its countdown ends, so visibility
// alone would still count one without HP.
bool takes_part(const BattleState& battle, int slot) {
    return hp_of(battle, slot) > 0 && battle.sprites[slot].visible;
}

} // namespace

void load_battle_enemy(BattleState& battle, int entry) {
    const int enemy_plus_one = battle.formation[formation_word::enemy(entry)];
    if (enemy_plus_one > 0) {
        battle.enemy_defs[entry] = {};
        loadenemydef(battle.enemy_defs[entry], enemy_plus_one - 1, true);
        place_enemy_sprite(battle, entry);
    }
    // A newly placed enemy passes this test because place_enemy_sprite has just made it visible.
    if (battle.sprites[first_enemy_slot + entry].visible)
        take_on_definition(battle, entry);
}

int spawn_enemies(BattleState& battle, int caller, int enemy_plus_one, SpawnOrder order) {
    // Read before the first spawn: if the caller's own entry is free, a called enemy can land
    // there and replace the definition that holds this count.
    const int wanted = enemy_in_slot(battle, caller)[enemy_word::spawn_count];
    int spawned = 0;
    for (; spawned < wanted; ++spawned) {
        // Searched afresh each time, since the entry filled below is no longer free. With 3 wanted
        // and 2 entries free, the third search fails and 2 is returned.
        const int entry = free_enemy_slot(battle.formation, order);
        if (entry == no_slot)
            break;
        battle.formation[formation_word::enemy(entry)] = enemy_plus_one;
        load_battle_enemy(battle, entry);
    }
    return spawned;
}

void spawn_on_element_hit(BattleState& battle, int slot) {
    // Flag 0 is the plain hit and the elements follow from 1, hence the <=. The first flag that
    // matches ends the search, so a hit with two elements calls only once. The word is not
    // cleared, so a later hit can call again.
    for (int flag = 0; flag <= element_count; ++flag) {
        const int called = enemy_in_slot(battle, slot)[enemy_word::spawn_on_plain_hit + flag];
        if (called > 0 && battle.action.element_flags[flag]) {
            spawn_enemies(battle, slot, called, SpawnOrder::lowest_entry_first);
            return;
        }
    }
}

// Makes the same tests as spawn_on_death without using up the spawns or filling entries. The
// slot's own entry still holds its number here, so it does not count as free.
bool calls_on_death(const BattleState& battle, const Formation& formation, int slot) {
    const int entry = formation_entry_of(slot);
    if (formation[formation_word::enemy(entry)] == 0) // no enemy, or its death is settled
        return false;
    const BattleEnemyDef& enemy = battle.enemy_defs[entry];
    const bool calls =
        enemy[enemy_word::spawn_on_death] > 0 ||
        (battle.action.element_flags[0] && enemy[enemy_word::spawn_on_plain_death] > 0);
    return calls && enemy[enemy_word::spawn_count] > 0 &&
           free_enemy_slot(formation, SpawnOrder::highest_entry_first) != no_slot;
}

int spawn_on_death(BattleState& battle, int slot) {
    const auto spawn_once = [&](int word) {
        int& called = enemy_in_slot(battle, slot)[word];
        if (called <= 0)
            return 0;
        // The word is cleared before the spawn starts. Clearing it afterwards could wipe the word
        // of a new enemy that took over this slot's definition.
        return spawn_enemies(battle, slot, std::exchange(called, 0),
                             SpawnOrder::highest_entry_first);
    };
    const bool plain_attack = battle.action.element_flags[0];
    // A statement of its own, because the order in which the operands of + run is not fixed. The
    // plain spawn thereby gets the first claim on the free entries.
    const int for_plain_attack = plain_attack ? spawn_once(enemy_word::spawn_on_plain_death) : 0;
    return for_plain_attack + spawn_once(enemy_word::spawn_on_death);
}

int count_living_enemies(const BattleState& battle) {
    return count_enemy_slots([&](int slot) { return hp_of(battle, slot) > 0; });
}

int count_targetable_enemies(const BattleState& battle) {
    return count_enemy_slots([&](int slot) {
        return takes_part(battle, slot) && !combatant_has(battle, slot, enemy_bit::no_hero_target);
    });
}

// Goes by the countdown alone, which animate_death brings to 0 in the tick that hides the sprite.
int count_dissolving_enemies(const BattleState& battle) {
    return count_enemy_slots([&](int slot) { return battle.sprites[slot].dissolve > 0; });
}

bool unescapable_enemy_alive(const BattleState& battle) {
    return count_enemy_slots([&](int slot) {
               return takes_part(battle, slot) &&
                      combatant_has(battle, slot, enemy_bit::unescapable);
           }) > 0;
}
