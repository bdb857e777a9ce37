/*
 * Prepares a battle state for its first tick. The formation is loaded before the music, enemies
 * and backdrop, which depend on it, and the check for opening deaths comes last, when heroes and
 * enemies are in place. The state has to be fresh, because refresh_usable_items adds marks without
 * clearing old ones.
 */
#include "battle/setup.h"

#include "battle/deaths.h"
#include "battle/enemies.h"
#include "battle/field.h"
#include "battle/hero_menus.h"
#include "battle/hud.h"
#include "engine/font.h"
#include "engine/music.h"
#include "engine/random.h"
#include "gamedata/game_paths.h"
#include "gamedata/general.h"
#include "platform/clock.h"
#include "rules/equipment.h"
#include "rules/sounds.h"

#include <algorithm>

namespace {

// A status is at rest when its counter equals its maximum; the further it is below, the stronger
// the status.
constexpr int status_at_rest = 1000;
// A start anywhere below 2000 keeps combatants from feeling poison in step. As the threshold in
// meters.cpp is 1500, about one start in four strikes on the first tick of the status.
constexpr int accumulator_start_range = 2000;

void reset_statuses(BattleState& battle) {
    for (int slot = 0; slot < combatant_count; ++slot) {
        CombatantStats& stats = battle.stats[slot];
        // This relies on the ids of the statuses being consecutive, with poison first and mute
        // last.
        for (int status = stat_id::poison; status <= stat_id::mute; ++status)
            stats.current[status] = stats.maximum[status] = status_at_rest;
        battle.combatants[slot].poison_acc = random_below(accumulator_start_range);
        battle.combatants[slot].regen_acc = random_below(accumulator_start_range);
    }
    battle.status_clock = platform::timer_seconds();
}

void supply_status_marks() {
    const auto supply = [](int word, int character) {
        // A mark the game has set is kept; zero or less is replaced in gen itself, where the
        // status lines read it.
        if (gen[word] <= 0)
            gen[word] = character;
    };
    supply(gen_word::poison_mark, glyph::poison);
    supply(gen_word::stun_mark, glyph::stun);
    supply(gen_word::mute_mark, glyph::mute);
}

void start_music(BattleState& battle) {
    // Noted before the formation's music can replace it.
    battle.song_at_entry = current_song;
    const int music = battle.formation[formation_word::music];
    // Zero fades the music out, a negative number leaves the current song playing, and others
    // count from 1: 3 plays song 2.
    if (music == 0)
        songvolumefade(0);
    else if (music > 0)
        play_song_if_new(music - 1);
}

void place_hero_sprite(BattleSprite& sprite, int slot) {
    // Each hero stands 8 pixels further right and 20 lower than the one before, so slot 3 is at
    // 264, 142. The home position starts out the same.
    sprite.x = sprite.home_x = 240 + 8 * slot;
    sprite.y = sprite.home_y = 82 + 20 * slot;
    sprite.visible = true;
    set_sprite_kind(sprite, SpriteKind::hero);

    const int picture = hero_stats[slot].current[in_current::battle_picture];
    const int palette = hero_stats[slot].current[in_current::battle_palette];
    load_packed_copy(sprite, slot, picture, palette);
    load_battle_pictures(sprite, slot, picture, palette,
                         concat("Couldn't load hero sprite: ", game_base_path, ".pt0#", picture));
}

void load_battle_hero(BattleState& battle, int slot) {
    BattleHero& hero = battle.heroes[slot];
    // party_heroes counts from 1, so this must be called for occupied slots only.
    hero.definition = hero_def(party_heroes[slot] - 1);
    build_command_menu(hero, slot);

    CombatantStats& stats = battle.stats[slot];
    // The battle gets its own copy of the stats, and what follows here, such as the bar's width
    // and the pose, reads that copy.
    std::copy_n(hero_stats[slot].current.begin(), stat_count, stats.current.begin());
    std::copy_n(hero_stats[slot].maximum.begin(), stat_count, stats.maximum.begin());
    battle.combatants[slot].bits = combine_hero_element_bits(slot);
    battle.combatants[slot].name = hero_names[slot];
    hero.hp_bar = starting_hp_bar(stats);

    BattleSprite& sprite = battle.sprites[slot];
    place_hero_sprite(sprite, slot);
    if (hp_of(battle, slot) == 0) {
        // A hero who enters at zero HP counts as already dissolving, which also keeps fill_meter
        // from filling its meter.
        sprite.dissolve = 1;
        set_pose(sprite, hero_pose::fallen);
    } else if (is_weak(battle, slot)) {
        set_pose(sprite, hero_pose::weak);
    }
}

} // namespace

void setup_battle(BattleState& battle, int formation) {
    refresh_usable_items(battle);
    reset_statuses(battle);
    supply_status_marks();

    battle.formation = load_formation(formation);
    start_music(battle);
    for (int slot = 0; slot < active_party_size; ++slot) {
        if (slot_occupied(slot))
            load_battle_hero(battle, slot);
    }
    for (int entry = 0; entry < formation_entry_count; ++entry)
        load_battle_enemy(battle, entry);
    // Everyone starts below half a meter, heroes and enemies alike, so neither side is ready at
    // once.
    for (Combatant& combatant : battle.combatants)
        combatant.ready_meter = random_below(full_meter / 2);

    // Slots 12 to 23 hold the effects, one for each combatant, and 24 the weapon.
    for (int slot = first_effect_slot; slot < weapon_sprite; ++slot)
        set_sprite_kind(battle.sprites[slot], SpriteKind::effect);
    set_sprite_kind(battle.sprites[weapon_sprite], SpriteKind::weapon);
    load_battle_backdrop(battle, battle.formation[formation_word::backdrop]);
    check_opening_deaths(battle);
}
