// The enemies, and where they are met.
#include "game/art.h"
#include "gamedata/palettes.h"

namespace sample {
namespace {

struct Foe {
    std::string name;
    SpriteKind size;
    int hp, attack, defence, speed;
    int gold, experience;
    int drop; // an item, one time in four
    std::vector<int> attacks;
};

int add_enemy(const Foe& foe, const std::string& piece, Bits bits) {
    EnemyDef enemy =
        make_enemy(foe.name,
                   {{enemy_word::picture, picture(foe.size, piece)},
                    {enemy_word::palette, default_palette},
                    {enemy_word::picture_size,
                     static_cast<int>(foe.size) - static_cast<int>(SpriteKind::small_enemy)},
                    {enemy_word::dissolve_time, foe.size == SpriteKind::large_enemy ? 30 : 10},
                    {enemy_word::gold, foe.gold},
                    {enemy_word::experience, foe.experience},
                    {enemy_word::item, foe.drop},
                    {enemy_word::item_chance, 25}},
                   bits);
    put_words(std::span(enemy).subspan(enemy_word::stats), {{stat_id::hp, foe.hp},
                                                            {stat_id::attack, foe.attack},
                                                            {stat_id::magic, foe.attack},
                                                            {stat_id::aim, 12},
                                                            {stat_id::defence, foe.defence},
                                                            {stat_id::dodge, 10},
                                                            {stat_id::speed, foe.speed}});
    int word = enemy_word::attacks;
    for (const int attack : foe.attacks)
        enemy[word++] = attack + 1;
    return game.enemies.add(enemy);
}

struct Place {
    int enemy, x, y;
};

void add_formation(int id, int scenery, std::initializer_list<Place> places) {
    Formation& formation = game.formations[id] = make_formation(
        {}, {{formation_word::backdrop, scenery}, {formation_word::music, song::battle + 1}});
    int entry = 0;
    for (const Place& place : places) {
        put_words(formation, {{formation_word::enemy(entry), place.enemy + 1},
                              {formation_word::x(entry), place.x},
                              {formation_word::y(entry), place.y}});
        ++entry;
    }
}

} // namespace

void add_enemies() {
    using enum SpriteKind;
    using attack_id::bump, attack_id::spit, attack_id::fire_breath;
    constexpr int fears_fire = element_bit::weak_to + element::fire;
    constexpr int fears_water = element_bit::weak_to + element::water;

    game.enemies = {};
    const int puddle =
        add_enemy({"Puddle", small_enemy, 11, 7, 0, 14, 5, 44, item_id::tonic, {bump, bump, spit}},
                  "puddle", {element_bit::strong_to + element::water});
    const int grumpcap =
        add_enemy({"Grumpcap", small_enemy, 20, 9, 2, 12, 9, 84, item_id::tonic, {bump}},
                  "grumpcap", {fears_fire});
    const int flitter =
        add_enemy({"Flitter", small_enemy, 13, 9, 0, 22, 7, 50, item_id::honey, {bump}}, "flitter",
                  {fears_water});
    const int pebbleback = add_enemy(
        {"Pebbleback", medium_enemy, 36, 13, 10, 13, 20, 120, item_id::salts, {bump, bump, spit}},
        "pebbleback", {fears_fire});
    const int cinder = add_enemy(
        {"Cinder", large_enemy, 220, 16, 4, 24, 0, 200, item_id::honey, {bump, fire_breath}},
        "cinder",
        {fears_water, element_bit::strong_to + element::fire, enemy_bit::boss,
         enemy_bit::unescapable});

    add_formation(formation_id::puddles, backdrop::meadow, {{puddle, 84, 92}, {puddle, 56, 128}});
    add_formation(formation_id::grumpcap, backdrop::meadow, {{grumpcap, 72, 106}});
    add_formation(formation_id::mixed, backdrop::meadow, {{grumpcap, 50, 94}, {puddle, 88, 126}});
    add_formation(formation_id::flitters, backdrop::cave, {{flitter, 86, 70}, {flitter, 52, 106}});
    add_formation(formation_id::pebbleback, backdrop::cave, {{pebbleback, 62, 96}});
    add_formation(formation_id::cinder, backdrop::cave, {{cinder, 40, 72}});

    game.formation_sets[formation_set::meadow] = make_formation_set(
        13, {formation_id::puddles, formation_id::grumpcap, formation_id::mixed});
    game.formation_sets[formation_set::cave] =
        make_formation_set(9, {formation_id::flitters, formation_id::pebbleback});
    game.general[gen_word::victory_music] = song::victory + 1;
}

} // namespace sample
