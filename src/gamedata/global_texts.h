// The game's own wording of every fixed word on screen (".stt").
#pragma once

#include "gamedata/stats.h"

#include <array>
#include <string>
#include <string_view>

// Gives every fixed on-screen text a record of its number, a built-in wording and a length limit,
// which callers pass to globaltext to get the string to show. The names of stats, elements, armour
// slots and money take a second path: load_stat_names fetches texts 0 to 32 as one array, and the
// constants in stat_name index it. The two paths overlap, since MP is number 1 and money is number
// 32 in both, so a renumbering has to be made in both places.
struct GlobalText {
    // Not a unique key: two records may share a number and differ in their fallback alone, as
    // battle_exp and experience do.
    int number;
    std::string_view fallback; // when the lump is too short to hold the text
    // Each fallback below fits its own limit. "Experience" uses the whole of its 10, and the
    // "-REMOVE-" of unequip_all the whole of its 8.
    int max_length;
};

std::string globaltext(const GlobalText& text);

// Equals the number of text_id::minutes, the highest in the table, so an entry added after it has
// to raise this too.
constexpr int last_global_text = 159;

namespace text_id {
constexpr GlobalText battle_mp{1, "MP", 10};
constexpr GlobalText battle_gold{32, "Gold", 10};
constexpr GlobalText battle_exp{33, "Exp", 10};
// Shares number 33 with battle_exp, so a game that stores a text there changes both; just the
// fallbacks differ, "Exp" and "Experience".
constexpr GlobalText experience{33, "Experience", 10};
constexpr GlobalText battle_item{34, "Item", 10};
constexpr GlobalText done{35, "DONE", 10};
constexpr GlobalText autosort{36, "AUTOSORT", 10};
constexpr GlobalText trash{37, "TRASH", 10};
constexpr GlobalText weapon{38, "Weapon", 10};
constexpr GlobalText unequip_all{39, "-REMOVE-", 8};
constexpr GlobalText equip_exit{40, "-EXIT-", 8};
constexpr GlobalText discard{41, "Discard", 10};
constexpr GlobalText cannot{42, "Cannot", 10};
constexpr GlobalText level{43, "Level", 10};
// Yes and No exist twice, here as 44 and 45 and for quitting as 57 and 58. The fallbacks agree but
// a game can word each question separately, so the pairs can't be merged.
constexpr GlobalText overwrite_yes{44, "Yes", 10};
constexpr GlobalText overwrite_no{45, "No", 10};
constexpr GlobalText spells_exit{46, "Exit", 10};
constexpr GlobalText for_next{47, "for next", 10};
constexpr GlobalText remove_hero{48, "-REMOVE-", 10};
constexpr GlobalText inn_pay{49, "Pay", 10};
constexpr GlobalText inn_cancel{50, "Cancel", 10};
constexpr GlobalText cancel_spell{51, "(CANCEL)", 10};
constexpr GlobalText new_game{52, "New Game", 10};
constexpr GlobalText load_exit{53, "Exit", 10};
constexpr GlobalText pause{54, "PAUSE", 10};
// A limit of 20 goes with a step of two in the numbers: this is 55 and the next entry is 57. Gaps
// like this one do not mark numbers that are free for new texts.
constexpr GlobalText quit_playing{55, "Quit Playing?", 20};
constexpr GlobalText quit_yes{57, "Yes", 10};
constexpr GlobalText quit_no{58, "No", 10};
constexpr GlobalText save_cancel{59, "CANCEL", 10};
constexpr GlobalText items{60, "Items", 10};
constexpr GlobalText spells{61, "Spells", 10};
constexpr GlobalText status{62, "Status", 10};
constexpr GlobalText equip{63, "Equip", 10};
constexpr GlobalText order{64, "Order", 10};
constexpr GlobalText team{65, "Team", 10};
constexpr GlobalText save{66, "Save", 10};
constexpr GlobalText quit{67, "Quit", 10};
constexpr GlobalText map{68, "Map", 10};
constexpr GlobalText volume{69, "Volume", 10};
constexpr GlobalText buy{70, "Buy", 10};
constexpr GlobalText sell{71, "Sell", 10};
constexpr GlobalText inn{72, "Inn", 10};
constexpr GlobalText hire{73, "Hire", 10};
constexpr GlobalText shop_exit{74, "Exit", 10};
constexpr GlobalText cannot_sell{75, "CANNOT SELL", 20};
constexpr GlobalText worth{77, "Worth", 20};
constexpr GlobalText sell_trade_for{79, "Trade for", 20};
constexpr GlobalText and_a{81, "and a", 10};
constexpr GlobalText worth_nothing{82, "Worth Nothing", 20};
constexpr GlobalText sold{84, "Sold", 10};
constexpr GlobalText buy_trade_for{85, "Trade for", 20};
constexpr GlobalText joins_for{87, "Joins for", 20};
constexpr GlobalText cannot_afford{89, "Cannot Afford", 20};
constexpr GlobalText cannot_hire{91, "Cannot Hire", 20};
constexpr GlobalText purchased{93, "Purchased", 20};
constexpr GlobalText joined{95, "Joined!", 20};
constexpr GlobalText in_stock{97, "in stock", 20};
constexpr GlobalText equips_as{99, "Equip:", 10};
constexpr GlobalText no_room_in_party{100, "No Room in Party", 20};
constexpr GlobalText replace_old_data{102, "Replace Old Data?", 20};
constexpr GlobalText whose_status{104, "Whose Status?", 20};
constexpr GlobalText whose_spells{106, "Whose Spells?", 20};
constexpr GlobalText equip_whom{108, "Equip Whom?", 20};
// Reads the same stored text as equip_whom. The two screens differ in wording just when the
// fallback is used.
constexpr GlobalText shop_equip_who{108, "Equip Who?", 20};
constexpr GlobalText nothing{110, "Nothing", 10};
constexpr GlobalText has_nothing{111, "Has Nothing", 30};
constexpr GlobalText cannot_steal{114, "Cannot Steal", 40};
constexpr GlobalText stole{117, "Stole", 40};
constexpr GlobalText miss{120, "miss", 20};
constexpr GlobalText fail{122, "fail", 20};
constexpr GlobalText learned{124, "learned", 10};
constexpr GlobalText found_gold{125, "Found", 10};
constexpr GlobalText gained{126, "Gained", 10};
constexpr GlobalText weak_to{127, "Weak to", 10};
constexpr GlobalText strong_to{128, "Strong to", 10};
constexpr GlobalText absorbs{129, "Absorbs", 10};
constexpr GlobalText no_elemental_effects{130, "No Elemental Effects", 30};
constexpr GlobalText has_no_spells{133, "has no spells", 20};
constexpr GlobalText which_hero{135, "Which Hero?", 20};
constexpr GlobalText name_the_hero{137, "Name the Hero", 20};
constexpr GlobalText found_one_item{139, "Found a", 20};
constexpr GlobalText found_items{141, "Found", 20};
constexpr GlobalText inn_costs{143, "THE INN COSTS", 20};
constexpr GlobalText you_have{145, "You have", 20};
constexpr GlobalText cannot_run{147, "CANNOT RUN!", 20};
constexpr GlobalText level_up_for{149, "Level up for", 20};
constexpr GlobalText levels_for{151, "levels for", 20};
constexpr GlobalText and_several{153, "and", 10};
// Singular and plural are separate texts, here and for hours and minutes, so a plural is looked up
// and not built by adding an "s".
constexpr GlobalText day{154, "day", 10};
constexpr GlobalText days{155, "days", 10};
constexpr GlobalText hour{156, "hour", 10};
constexpr GlobalText hours{157, "hours", 10};
constexpr GlobalText minute{158, "minute", 10};
constexpr GlobalText minutes{159, "minutes", 10};
} // namespace text_id

// Global texts 0..32, without fallbacks.
using StatNames = std::array<std::string, 33>;
// Element n of the result is global text n, which is what lets the stat_name constants serve as
// both text numbers and indexes.
StatNames load_stat_names();

// Indexes into StatNames.
namespace stat_name {
// Element s is the text number of stat s. The order is irregular: stat 4 is named by text 5, stat
// 6 by text 29 and the last stat by text 4. If stat_count grew without a new number here, the
// added element would be 0 and show the name of HP.
constexpr std::array<int, stat_count> of_stat{0, 1, 2, 3, 5, 6, 29, 30, 8, 7, 31, 4};
constexpr int hp = 0;
constexpr int mp = 1;
constexpr int first_element = 17;
// Texts 25 to 28 are the slots' room, as 29 already names stat 6 in of_stat.
constexpr int first_armour_slot = 25;
constexpr int money = 32;
} // namespace stat_name
