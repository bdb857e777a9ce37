// The enemies, and where they are met.
#include "game/art.h"
#include "gamedata/palettes.h"

namespace sample {
namespace {

// Strength holds the four numbers that differ between enemies; aim and dodge are the same for all
// of them and are set in add_enemy.
struct Strength {
    int hp, attack, defence, speed;
};

// Reward holds what one enemy gives when beaten. An item number goes into the definition as it is,
// while attacks and enemies are stored one higher.
struct Reward {
    int gold, experience;
    int item; // one time in four
};

// Its art has its name.
int add_enemy(const std::string& name, SpriteKind size, const Strength& strength,
              const Reward& reward, std::initializer_list<int> attacks, Bits bits) {
    // The name does double duty: "Puddle" is shown to the player and "puddle" picks the art, so
    // renaming an enemy means renaming its picture too. The size is counted from small_enemy,
    // which gives 0, so the larger kinds must follow it in SpriteKind. A large enemy takes 30 to
    // dissolve and the others 10.
    EnemyDef enemy =
        make_enemy(name,
                   {{enemy_word::picture, picture(size, lowercase(name))},
                    {enemy_word::palette, default_palette},
                    {enemy_word::picture_size,
                     static_cast<int>(size) - static_cast<int>(SpriteKind::small_enemy)},
                    {enemy_word::dissolve_time, size == SpriteKind::large_enemy ? 30 : 10},
                    {enemy_word::gold, reward.gold},
                    {enemy_word::experience, reward.experience},
                    {enemy_word::item, reward.item},
                    {enemy_word::item_chance, 25}},
                   bits);
    // The stat numbers count from the start of the stats block, hence the subspan. Attack is
    // written to magic as well, so raising an enemy's attack also raises its magic.
    put_words(std::span(enemy).subspan(enemy_word::stats), {{stat_id::hp, strength.hp},
                                                            {stat_id::attack, strength.attack},
                                                            {stat_id::magic, strength.attack},
                                                            {stat_id::aim, 12},
                                                            {stat_id::defence, strength.defence},
                                                            {stat_id::dodge, 10},
                                                            {stat_id::speed, strength.speed}});
    // Attacks fill consecutive words, each stored one higher than its id. Puddle's {bump, bump,
    // spit} is 8, 8, 9 and becomes 9, 9, 10; naming bump twice gives it two of the three places.
    int word = enemy_word::attacks;
    for (const int attack : attacks)
        enemy[word++] = attack + 1;
    // The number returned is the one a Place needs, so enemies can be defined in any order as long
    // as each comes before the formations that use it.
    return game.enemies.add(enemy);
}

// A Place is one enemy of a formation: its number as add_enemy returned it, and its position on
// the battle screen.
struct Place {
    int enemy, x, y;
};

// The formation is stored under a fixed id from names.h, because formation sets refer to it by
// that id. Each one has the battle music, song 4, stored as 5.
void add_formation(int id, int scenery, std::initializer_list<Place> places) {
    Formation& formation = game.formations[id] = make_formation(
        {}, {{formation_word::backdrop, scenery}, {formation_word::music, song::battle + 1}});
    int entry = 0;
    for (const Place& place : places) {
        // The enemy number is stored one higher, so the first enemy, number 0, is written as 1.
        // The entry number picks which three words are filled and follows the order of the list.
        put_words(formation, {{formation_word::enemy(entry), place.enemy + 1},
                              {formation_word::x(entry), place.x},
                              {formation_word::y(entry), place.y}});
        ++entry;
    }
}

} // namespace

// Enemies come first, then the formations made of them, then the sets made of formations, since
// each step uses the numbers of the one before.
void add_enemies() {
    using enum SpriteKind;
    using attack_id::bump, attack_id::spit, attack_id::fire_breath;
    // An elemental bit is the start of a group plus the element's number. Fire is 0 and water is
    // 1, so fears_water is the bit just after fears_fire, and a new element must go at the end of
    // the enum to leave these alone.
    constexpr int fears_fire = element_bit::weak_to + element::fire;
    constexpr int fears_water = element_bit::weak_to + element::water;

    // The list is emptied first, so that nothing from before stays among the enemies added here.
    game.enemies = {};
    const int puddle =
        add_enemy("Puddle", small_enemy, {.hp = 11, .attack = 7, .defence = 0, .speed = 14},
                  {.gold = 5, .experience = 44, .item = item_id::tonic}, {bump, bump, spit},
                  {element_bit::strong_to + element::water});
    const int grumpcap =
        add_enemy("Grumpcap", small_enemy, {.hp = 20, .attack = 9, .defence = 2, .speed = 12},
                  {.gold = 9, .experience = 84, .item = item_id::tonic}, {bump}, {fears_fire});
    const int flitter =
        add_enemy("Flitter", small_enemy, {.hp = 13, .attack = 9, .defence = 0, .speed = 22},
                  {.gold = 7, .experience = 50, .item = item_id::honey}, {bump}, {fears_water});
    const int pebbleback = add_enemy(
        "Pebbleback", medium_enemy, {.hp = 36, .attack = 13, .defence = 10, .speed = 13},
        {.gold = 20, .experience = 120, .item = item_id::salts}, {bump, bump, spit}, {fears_fire});
    const int cinder =
        add_enemy("Cinder", large_enemy, {.hp = 220, .attack = 16, .defence = 4, .speed = 24},
                  {.gold = 0, .experience = 200, .item = item_id::honey}, {bump, fire_breath},
                  {fears_water, element_bit::strong_to + element::fire, enemy_bit::unescapable});

    add_formation(formation_id::puddles, backdrop::meadow, {{puddle, 84, 92}, {puddle, 56, 128}});
    add_formation(formation_id::grumpcap, backdrop::meadow, {{grumpcap, 72, 106}});
    add_formation(formation_id::mixed, backdrop::meadow, {{grumpcap, 50, 94}, {puddle, 88, 126}});
    add_formation(formation_id::flitters, backdrop::cave, {{flitter, 86, 70}, {flitter, 52, 106}});
    add_formation(formation_id::pebbleback, backdrop::cave, {{pebbleback, 62, 96}});
    // Cinder's formation is in neither of the sets below, so walking about in the meadow or the
    // cave does not bring it up.
    add_formation(formation_id::cinder, backdrop::cave, {{cinder, 40, 72}});

    // The set's number is also the one paint_meadow gives to the tall grass, so a formation added
    // here can turn up there without a change to the map.
    game.formation_sets[formation_set::meadow] = make_formation_set(
        13, {formation_id::puddles, formation_id::grumpcap, formation_id::mixed});
    game.formation_sets[formation_set::cave] =
        make_formation_set(9, {formation_id::flitters, formation_id::pebbleback});
    game.general[gen_word::victory_music] = song::victory + 1;
}

} // namespace sample
