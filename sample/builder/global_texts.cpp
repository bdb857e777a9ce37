/*
 * Lays out texts in one lump of equal slots, where a text's number decides the slot it starts in.
 * Plain stat names are written first, then the usual texts, then those given by the caller. A
 * later text overwrites an earlier one, including any part that ran on into its slot, so this
 * order must be kept.
 */
#include "builder/global_texts.h"

#include "gamedata/global_texts.h"

#include <algorithm>

namespace builder {
namespace {

// One length byte and ten characters; a longer text runs on.
constexpr int slot_bytes = 11;

// A name's position is its text number, so a name inserted in the middle would shift those after
// it.
constexpr std::array<std::string_view, 33> plain_stat_names{
    "HP",     "MP",     "Attack", "Aim",    "Hits",   "Defence", "Dodge",  "Counter", "Speed",
    "Type 1", "Type 2", "Type 3", "Type 4", "Type 5", "Type 6",  "Type 7", "Type 8",  "Fire",
    "Ice",    "Storm",  "Water",  "Earth",  "Wind",   "Light",   "Dark",   "Head",    "Body",
    "Arms",   "Legs",   "Magic",  "Will",   "Focus",  "Gold"};

// Each entry brings its own number, so the order here does not choose the slots.
std::vector<GlobalText> usual_texts() {
    using namespace text_id;
    return {experience,
            battle_item,
            done,
            autosort,
            trash,
            weapon,
            unequip_all,
            equip_exit,
            discard,
            cannot,
            level,
            overwrite_yes,
            overwrite_no,
            spells_exit,
            for_next,
            remove_hero,
            inn_pay,
            inn_cancel,
            cancel_spell,
            new_game,
            load_exit,
            pause,
            quit_playing,
            quit_yes,
            quit_no,
            save_cancel,
            items,
            spells,
            status,
            equip,
            order,
            team,
            save,
            quit,
            map,
            volume,
            buy,
            sell,
            inn,
            hire,
            shop_exit,
            cannot_sell,
            worth,
            sell_trade_for,
            and_a,
            worth_nothing,
            sold,
            buy_trade_for,
            joins_for,
            cannot_afford,
            cannot_hire,
            purchased,
            joined,
            in_stock,
            equips_as,
            no_room_in_party,
            replace_old_data,
            whose_status,
            whose_spells,
            equip_whom,
            nothing,
            has_nothing,
            cannot_steal,
            stole,
            miss,
            fail,
            learned,
            found_gold,
            gained,
            weak_to,
            strong_to,
            absorbs,
            no_elemental_effects,
            has_no_spells,
            which_hero,
            name_the_hero,
            found_one_item,
            found_items,
            inn_costs,
            you_have,
            cannot_run,
            level_up_for,
            levels_for,
            and_several,
            day,
            days,
            hour,
            hours,
            minute,
            minutes};
}

// A length byte and the characters, which may run on into the slots that follow.
void put_text(Bytes& lump, int number, std::string_view text) {
    // Number 3 starts at byte 33. With 15 characters it needs 16 bytes and reaches into slot 4, so
    // the lump must be at least 49 bytes long.
    const std::size_t at = number * slot_bytes;
    // The lump only grows here, and by whole slots for short texts, so texts already written
    // further on are not cut off.
    lump.resize(std::max(lump.size(), at + std::max<std::size_t>(1 + text.size(), slot_bytes)));
    lump[at] = static_cast<std::uint8_t>(text.size());
    // A shorter text leaves the old characters behind it in place; the length byte tells where the
    // new one ends.
    std::copy(text.begin(), text.end(), &lump[at + 1]);
}

} // namespace

Bytes global_texts_lump(const std::map<int, std::string>& texts) {
    Bytes lump;
    int number = 0;
    for (const std::string_view name : plain_stat_names)
        put_text(lump, number++, name);
    // Usual texts are needed only below the highest number given, which is the last key of the
    // map. If 40 and 90 are given, those under 90 are filled in; if none are given, the lump ends
    // after the stat names. The check for an empty map must come first, as there is no last key to
    // read then.
    for (const GlobalText& text : usual_texts())
        if (!texts.empty() && text.number < texts.rbegin()->first)
            put_text(lump, text.number, text.fallback);
    // Goes in rising order of number, so where a long text reaches the slot of the next given one,
    // the next one wins.
    for (const auto& [given, text] : texts)
        put_text(lump, given, text);
    return lump;
}

} // namespace builder
