// What heroes, items and enemies do in battle.
#include "game/art.h"
#include "gamedata/palettes.h"

namespace sample {
namespace {

// The effect and sound words are put in after the caller's. Returns the stored attack, so that
// callers can go on to add words, a caption or a description.
AttackDef& add_attack(int id, std::string_view name, const std::string& effect, int noise,
                      Words words, Bits bits = {}) {
    AttackDef& attack = game.attacks[id] = make_attack(name, words, bits);
    put_words(attack, {{attack_word::effect_picture, picture(SpriteKind::effect, effect)},
                       {attack_word::effect_palette, default_palette},
                       {attack_word::sound, noise + 1}});
    return attack;
}

// Sets no cost, element or target setting; those stay as make_attack leaves them.
AttackDef& add_blow(int id, std::string_view name) {
    return add_attack(id, name, "knock", sound::hit,
                      {{attack_word::aim_formula, aim_formula::quarter_dodge},
                       {attack_word::attacker_animation, attacker_animation::charge}});
}

// `power` is a percentage of the caster's magic.
AttackDef& add_spell(int id, std::string_view name, int of_element, int power, int targets,
                     int cost) {
    // There are only two looks: any element but fire gets the splash and the sound of water.
    const bool fiery = of_element == element::fire;
    // The damage word holds the difference from 100, so a power of 190 is stored as 90 and 100 as
    // 0. The element's number is added to the first element bit, so the bits must follow the order
    // of the elements.
    return add_attack(id, name, fiery ? "flame" : "splash", fiery ? sound::fire : sound::water,
                      {{attack_word::base_stat, base_stat::magic},
                       {attack_word::attacker_animation, attacker_animation::cast},
                       {attack_word::target_setting, targets},
                       {attack_word::mp_cost, cost},
                       {attack_word::extra_damage_percent, power - 100}},
                      {attack_bit::element + of_element});
}

// Heals a fixed number of points: the base is a flat hundred, and the percentage takes off the
// rest. For 30 points the word is -70, and 100 less 70% is 30. Defence and random spread are left
// out so that the sum stays exact.
AttackDef& add_cure(int id, std::string_view name, int stat, int points, Words words = {}) {
    AttackDef& cure = add_attack(
        id, name, "sparkles", sound::heal,
        {{attack_word::target_class, target_class::allies},
         {attack_word::target_preference, target_preference::lowest_percentage},
         {attack_word::target_stat, stat},
         {attack_word::base_stat, base_stat::hundred},
         {attack_word::damage_formula, damage_formula::undefended},
         {attack_word::extra_damage_percent, points - 100},
         {attack_word::attacker_animation, attacker_animation::cast_in_place}},
        {attack_bit::cures, attack_bit::no_random_spread, attack_bit::usable_outside_battle});
    // Comes last, so that a caller's word replaces the one set above, as the target class of Salts
    // does.
    put_words(cure, words);
    return cure;
}

} // namespace

void add_attacks() {
    using namespace target_setting;
    add_blow(attack_id::strike, "Strike");
    set_description(add_spell(attack_id::flare, "Flare", element::fire, 190, one, 3),
                    "A lamplighter's spark, only bigger.");
    set_description(add_spell(attack_id::splash, "Splash", element::water, 130, one, 3),
                    "A bucketful, without the bucket.");
    set_description(add_spell(attack_id::downpour, "Downpour", element::water, 110, all, 5),
                    "Rains on every foe.");
    // The text repeats the number of points, so change both together.
    set_description(add_cure(attack_id::mend, "Mend", stat_id::hp, 30, {{attack_word::mp_cost, 4}}),
                    "Restores 30 HP.");

    // These three set no MP cost, unlike Mend.
    add_cure(attack_id::tonic, "Tonic", stat_id::hp, 40);
    add_cure(attack_id::honey, "Honey", stat_id::mp, 20);
    add_cure(attack_id::salts, "Salts", stat_id::hp, 25,
             {{attack_word::target_class, target_class::allies_fallen_too}});

    add_blow(attack_id::bump, "Bump");
    // The enemies' spells cost nothing, and at a power of 100 they add no extra damage.
    set_caption(add_spell(attack_id::spit, "Spit", element::water, 100, one, 0), "Splosh!");
    set_caption(add_spell(attack_id::fire_breath, "Fire", element::fire, 100, all, 0),
                "Cinder does his fire!");
}

} // namespace sample
