/*
 * Converts hero definitions between their file records and HeroDef. One routine, transfer_hero,
 * walks the record's words for both directions, so reading and writing can't drift apart in
 * layout. Reading checks the number, loads the words and then fills the hero; writing fills a
 * zeroed word array from the hero and stores it.
 */
#include "gamedata/heroes.h"

#include "engine/debug_log.h"
#include "engine/records.h"
#include "engine/text.h"
#include "gamedata/game_paths.h"
#include "gamedata/general.h"
#include "gamedata/lump_bytes.h"
#include "gamedata/word_cursor.h"

namespace {

using HeroWords = std::array<int, hero_record_bytes / 2>;

constexpr int name_length = 16;
constexpr int list_name_length = 10;

// The order of calls is the file layout. The cursor runs on from field to field, and at() is
// needed where words are skipped: the spells end at word 238 while the bits start at 240.
void transfer_hero(WordCursor record, HeroDef& hero) {
    record.at(hero_word::name).word_text(hero.name, name_length);
    record.values(hero.battle_picture, hero.battle_palette);
    record.values(hero.walkabout_picture, hero.walkabout_palette);
    record.values(hero.default_level, hero.default_weapon);
    for (int stat = 0; stat < stat_count; ++stat)
        record.values(hero.stats_at_0[stat], hero.stats_at_99[stat]);
    for (auto& list : hero.spells)
        for (SpellEntry& entry : list)
            record.values(entry.attack, entry.learn_level);

    record.at(hero_word::bits).run(hero.bits);
    for (std::string& name : hero.list_names)
        record.word_text(name, list_name_length);

    record.at(hero_word::list_types);
    for (SpellListType& type : hero.list_types)
        record.values(type);
    record.values(hero.tags.owned, hero.tags.alive, hero.tags.leader, hero.tags.active);
    record.values(hero.max_name_length);
    for (HandPoint& point : hero.hand_points)
        record.values(point.x, point.y);
}

} // namespace

void DeSerHeroDef(const std::string& file, HeroDef& hero, int id) {
    if (!in_range(id, 0, gen[gen_word::last_hero])) {
        debuglogwrite(concat("DeSerHeroDef: fail on record:", id));
        return;
    }
    // The hero is touched after a successful load, so a failed one also leaves it unchanged.
    HeroWords words{};
    if (wordsload(file, record_offset(id, hero_record_bytes), words))
        transfer_hero({words, Transfer::read}, hero);
}

void loadherodef(HeroDef& hero, int id) {
    DeSerHeroDef(game_lump(".dt0"), hero, id);
}

void writeherodef(const std::string& file, const HeroDef& hero, int id) {
    HeroWords words{};
    // transfer_hero takes a changeable hero because it also reads, hence the copy of the const
    // one.
    HeroDef written = hero;
    transfer_hero({words, Transfer::write}, written);
    wordsstore(file, record_offset(id, hero_record_bytes), words);
}

HeroDef hero_def(int id) {
    HeroDef hero;
    loadherodef(hero, id);
    return hero;
}
