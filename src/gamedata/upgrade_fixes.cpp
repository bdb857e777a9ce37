// The one-time fixes of the upgrade, in the order of their bits in "fixbits.bin".
#include "gamedata/attacks.h"
#include "gamedata/doors.h"
#include "gamedata/enemies.h"
#include "gamedata/game_paths.h"
#include "gamedata/general.h"
#include "gamedata/heroes.h"
#include "gamedata/record_sizes.h"
#include "gamedata/upgrade_steps.h"

#include <algorithm>

namespace {

// The extension lump holds an attack's words from attack_base_words on, so that much is taken off
// each word number to count from the start of its record. Both ends of the range are cleared, the
// sound word included.
bool zero_ammunition() {
    return clear_record_words(work_lump("attack.bin"), binsizestored(Binsize::attack_extension),
                              gen[gen_word::last_attack],
                              attack_word::item_costs - attack_base_words,
                              attack_word::sound - attack_base_words);
}

// Unless the author has placed a hand of any hero.
bool reset_hand_points() {
    constexpr std::array usual_points{24, 0, -20, 0};
    const auto for_each_hero = [](const std::function<void(std::span<int>)>& edit) {
        return edit_records(game_lump(".dt0"), hero_record_bytes, gen[gen_word::last_hero], edit);
    };
    // This pass only looks. Since it changes no word, edit_records finds the lump equal to what it
    // read and writes nothing.
    bool placed = false;
    for_each_hero([&](std::span<int> hero) {
        for (const int word : hero.subspan(hero_word::hand_points, usual_points.size()))
            placed = placed || word != 0;
    });
    // One nonzero word in any hero up to last_hero leaves the whole lump alone and still counts as
    // success. Otherwise each of these heroes gets 24, 0, -20, 0.
    return placed || for_each_hero([&](std::span<int> hero) {
               std::copy(usual_points.begin(), usual_points.end(), &hero[hero_word::hand_points]);
           });
}

// With a percentage formula, an attack on the stun stat counts only if its extra percentage is
// negative: -50 qualifies, 0 does not. With any other formula the percentage plays no part.
bool stuns(const AttackDef& attack) {
    const int formula = attack[attack_word::damage_formula];
    const bool by_percentage = formula == damage_formula::percent_of_maximum ||
                               formula == damage_formula::percent_of_current;
    return attack[attack_word::target_stat] == stat_id::stun &&
           !attack_has(attack, attack_bit::cures) &&
           (!by_percentage || attack[attack_word::extra_damage_percent] < 0);
}

bool let_stuns_cancel_actions() {
    // Whole records only, as the division drops one that is cut short. This bounds the loop when
    // last_attack claims more attacks than the lump holds.
    const std::int64_t stored = filelength(game_lump(".dt6")) / (2 * attack_base_words);
    for (int id = 0; id <= gen[gen_word::last_attack] && id < stored; ++id) {
        AttackDef attack = attack_def(id);
        if (!stuns(attack))
            continue;
        setbit(attack, attack_word::more_bits, attack_more_bit::cancels_target_action, true);
        if (!saveattackrecord(attack, id))
            return false;
    }
    return true;
}

bool reset_default_fade() {
    // This changes gen in memory only; apply_one_time_fixes stores it before it sets the fix bit.
    gen[gen_word::default_enemy_fade] = 0;
    return true;
}

bool reset_enemy_fades() {
    return clear_record_words(game_lump(".dt1"), enemy_record_bytes, gen[gen_word::last_enemy],
                              enemy_word::dissolve_style, enemy_word::dissolve_time);
}

bool keep_old_pushing() {
    set_game_option(Option::pushes_ignore_npcs, true);
    return true;
}

bool store_last_item() {
    gen[gen_word::last_item] = 254;
    return true;
}

// Old editors left unused links blank, which reads as a link from door 0. After the first link
// that door 0 always takes, they can never be reached.
void disable_unreachable_links(DoorLinks& links) {
    // Links with a condition neither settle door 0 nor get disabled. Given an unconditional link
    // from door 0 to door 3 of map 1 and then two blank ones, the first stays and both blanks
    // become unused. If all are blank, the first is kept.
    bool door_0_settled = false;
    for (DoorLink& link : links) {
        if (link.source != 0 || link.condition1 != 0 || link.condition2 != 0)
            continue;
        if (door_0_settled && link.destination == 0 && link.destination_map == 0)
            link.source = unused_link;
        door_0_settled = true;
    }
}

bool disable_blank_door_links() {
    return for_each_map_lump(map_lump::door_links, [](int, const std::string& file) {
        DoorLinks links{};
        loaddoorlinks(file, links);
        disable_unreachable_links(links);
        // The walk also passes maps that have no such lump; these count as done, so that no lump
        // is created for them.
        return !fileexists(file) || savedoorlinks(file, links, true);
    });
}

struct Fix {
    const char* note;
    bool (*apply)();
};

// An entry's place is its bit number in the file of fix bits, so entries must keep their places
// and a new one belongs at the end.
constexpr std::array<Fix, 8> fixes{{
    {"Zero new ammunition data...", zero_ammunition},
    {"Reset hero hand points...", reset_hand_points},
    {"Target disabling old stun attacks...", let_stuns_cancel_actions},
    {"Initializing default enemy fade...", reset_default_fade},
    {"Initializing default enemy fade (per enemy)...", reset_enemy_fades},
    {"Enabling Simulate pushable NPC bug bitset...", keep_old_pushing},
    {"Store max item number in GEN...", store_last_item},
    {"Disable redundant blank door links...", disable_blank_door_links},
}};

} // namespace

bool apply_one_time_fixes() {
    for (int bit = 0; bit < std::ssize(fixes); ++bit) {
        if (readfixbit(bit))
            continue;
        upgradenote(fixes[bit].note);
        // The bit is set last, after the fix and gen are both stored. A fix that failed or was
        // interrupted therefore runs again next time, and must tolerate finding part of its work
        // done.
        if (!fixes[bit].apply() || !save_general_data() || !writefixbit(bit, true))
            return false;
    }
    return true;
}
