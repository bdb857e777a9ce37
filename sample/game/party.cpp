// The two heroes and what they can carry.
#include "game/art.h"
#include "gamedata/palettes.h"
#include "gamedata/party_state.h"

namespace sample {
namespace {

// These count on from the weapon's slot, and the equip_slot word holds them one higher, so
// clothing for the body is written as 3.
constexpr int head_slot = 1, body_slot = 2;

// An item's bonuses lie in the order of the stat numbers, so adding the stat gives the word to
// set.
constexpr int bonus(int stat) {
    return item_word::stat_bonuses + stat;
}

// A weapon is made for one hero, whose bit is the only one set in equippable_by, and every weapon
// strikes with the same attack. They differ in their picture, value and attack bonus.
void add_weapon(int id, std::string_view name, const std::string& piece, int hero, int attack,
                int value, std::string_view description) {
    // The grip is at (20, 12) of the swung picture and at (6, 19) of the raised one.
    constexpr int grip = item_word::handle_points;
    game.items[id] = make_item(name,
                               {{item_word::equip_slot, weapon_slot + 1},
                                {item_word::equippable_by, bits_of(hero)},
                                {item_word::weapon_attack, attack_id::strike + 1},
                                {item_word::weapon_picture, picture(SpriteKind::weapon, piece)},
                                {item_word::weapon_palette, default_palette},
                                {item_word::value, value},
                                {bonus(stat_id::attack), attack}},
                               description);
    put_words(game.items[id], {{grip, 20}, {grip + 1, 12}, {grip + 2, 6}, {grip + 3, 19}});
}

// Clothing protects half as well against magic as against blows, rounded down: the Oilskin's 4
// gives 2, and a defence of 1 would give none.
void add_clothing(int id, std::string_view name, int slot, int defence, int value,
                  std::string_view description) {
    game.items[id] = make_item(name,
                               {{item_word::equip_slot, slot + 1},
                                {item_word::value, value},
                                {bonus(stat_id::defence), defence},
                                {bonus(stat_id::magic_defence), defence / 2}},
                               description);
}

// A remedy does its work through an attack, the same one in battle and in the field, so its
// strength is set where the attacks are defined and the description must be kept in step with it.
void add_remedy(int id, std::string_view name, int attack, int value,
                std::string_view description) {
    game.items[id] = make_item(name,
                               {{item_word::battle_attack, attack + 1},
                                {item_word::field_use, attack + 1},
                                {item_word::consumption, item_consumption::used_up},
                                {item_word::value, value}},
                               description);
}

void add_items() {
    add_weapon(item_id::lamp_pole, "Lamp Rod", "lamp_pole", hero_id::wren, 2, 0,
               "For lighting lamps, as a rule.");
    add_weapon(item_id::wand, "Wand", "wand", hero_id::sorrel, 2, 0, "Hazel, and slightly damp.");
    add_weapon(item_id::cutlass, "Cutlass", "cutlass", hero_id::wren, 7, 30,
               "One careful owner, a pirate.");
    add_clothing(item_id::oilskin, "Oilskin", body_slot, 4, 20, "Keeps out rain and teeth.");
    add_clothing(item_id::wool_cap, "Wool Cap", head_slot, 2, 12, "It has a bobble.");
    // Remedies have the same numbers in item_id and attack_id, 5 to 7, but the two lists are
    // separate. Each call must name both, and one can grow without the other.
    add_remedy(item_id::tonic, "Tonic", attack_id::tonic, 6, "Restores 40 HP. Tastes of seaweed.");
    add_remedy(item_id::honey, "Honey", attack_id::honey, 10, "Restores 20 MP.");
    add_remedy(item_id::salts, "Salts", attack_id::salts, 16, "Wakes a fallen friend.");
}

// Growth gives a stat at both ends of the scale. A hero begins at level 1, so at_level_0 is where
// the line starts and not quite what the player first sees.
struct Growth {
    int stat, at_level_0, at_level_99;
};

// A Lesson is a spell and the level at which it is learned, both counted from 0.
struct Lesson {
    int attack, level;
};

void add_hero(int id, const std::string& name, const std::string& piece, int weapon,
              std::initializer_list<Growth> stats, const std::string& spell_list,
              std::initializer_list<Lesson> lessons) {
    // The reference is to the stored hero, so the loops below fill in the game's own copy. The one
    // spell list named here is list 0, the list that the lessons go into.
    HeroDef& hero = game.heroes[id] = {
        .name = name,
        .battle_picture = picture(SpriteKind::hero, piece + "_in_battle"),
        .battle_palette = default_palette,
        .walkabout_picture = picture(SpriteKind::walkabout, piece),
        .walkabout_palette = default_palette,
        .default_level = 1,
        .default_weapon = weapon,
        .list_names = {spell_list},
        .hand_points = {{{27, 16}, {4, 26}}},
    };
    // The stats may be given in any order, as each entry carries its own number. One that is left
    // out keeps the value it had when the hero was made.
    for (const Growth& growth : stats) {
        hero.stats_at_0[growth.stat] = growth.at_level_0;
        hero.stats_at_99[growth.stat] = growth.at_level_99;
    }
    int entry = 0;
    // Both numbers are stored one higher, so Downpour, attack 3 at level 3, becomes 4 and 4, and a
    // spell for level 0 is written with level 1.
    for (const Lesson& lesson : lessons)
        hero.spells[0][entry++] = {lesson.attack + 1, lesson.level + 1};
}

} // namespace

// The using line makes hp, attack and the others stand for stat numbers here; attacks must be
// written with attack_id in front.
void add_party() {
    using namespace stat_id;
    add_items();
    add_hero(hero_id::wren, "Wren", "wren", item_id::lamp_pole,
             {{hp, 46, 1500},
              {mp, 7, 400},
              {attack, 8, 330},
              {aim, 30, 200},
              {defence, 4, 150},
              {dodge, 8, 100},
              {magic, 8, 180},
              {magic_defence, 4, 120},
              {speed, 38, 120}},
             "Sparks", {{attack_id::flare, 0}});
    // Sorrel has less HP and attack than Wren but more MP and magic at both ends, and two of her
    // three spells are there from level 0.
    add_hero(hero_id::sorrel, "Sorrel", "sorrel", item_id::wand,
             {{hp, 38, 1200},
              {mp, 24, 700},
              {attack, 5, 140},
              {aim, 26, 180},
              {defence, 3, 120},
              {dodge, 10, 120},
              {magic, 11, 330},
              {magic_defence, 7, 180},
              {speed, 35, 110}},
             "Weather", {{attack_id::splash, 0}, {attack_id::mend, 0}, {attack_id::downpour, 3}});
}

} // namespace sample
