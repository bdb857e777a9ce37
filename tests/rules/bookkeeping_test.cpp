// Tags, the inventory, text codes and the play-time clock.

#include "gamedata/script_state.h"
#include "platform/clock.h"
#include "rules/inventory.h"
#include "rules/party.h"
#include "rules/play_time.h"
#include "rules/tags.h"
#include "rules/text_codes.h"
#include "support/game_fixture.h"

#include <gmock/gmock.h>

#include <climits>

using namespace builder;
using testing::ElementsAre;

namespace {

std::vector<int> tags_set() {
    std::vector<int> tags;
    for (int tag = 0; tag < tag_count; ++tag)
        if (tag_is_set(tag))
            tags.push_back(tag);
    return tags;
}

TEST(Tags, Conditions) {
    set_tag(1, true);
    set_tag(5, true);
    // A positive condition wants its tag set, a negative one wants it clear. Tag 1 counts as clear
    // although it was just set, so -1 holds and 1 doesn't. The second argument is the opposite of
    // each expected result, so it can't be what decides.
    for (const int condition : {-1, 5, -6})
        EXPECT_TRUE(tag_condition_holds(condition, false)) << condition;
    for (const int condition : {1, -5, 6})
        EXPECT_FALSE(tag_condition_holds(condition, true)) << condition;
    // Zero and numbers beyond the last tag leave the result to the second argument. INT_MIN is
    // included because its negation doesn't fit in an int.
    for (const int condition : {0, 2048, -2048, INT_MIN})
        EXPECT_NE(tag_condition_holds(condition, true), tag_condition_holds(condition, false));
}

TEST(Tags, FollowHeroesAndItems) {
    Game game;
    game.heroes[0].tags = {10, 11, 12, 13};
    game.heroes[1].tags = {20, 21, 22, 1};
    put_words(game.items[0], {{item_word::owned_tag, 30},
                              {item_word::in_inventory_tag, 31},
                              {item_word::equipped_tag, 32},
                              {item_word::equipped_by_active_tag, 33}});
    open_test_game(game);
    // Hero 0 wears item 0 from the start, so its equipped tags are set while 31, for the
    // inventory, isn't.
    EXPECT_THAT(tags_set(), ElementsAre(10, 11, 12, 13, 30, 32, 33));

    add_hero(2, 2);
    // The new hero must not wear item 0 as well, or tag 33 would stay on through an active hero.
    hero_equipment[2] = {};
    hero_stats[0].current[stat_id::hp] = 0;
    // The fallen hero takes his stats along to the reserve, where of his four tags just 10
    // remains. His weapon still counts as equipped, but not by an active hero, so 33 goes off
    // while 32 stays. The new hero's fourth tag is 1, which can't be set.
    swap_party_slots(0, 8);
    add_inventory_items(1, 1);
    update_automatic_tags();
    EXPECT_THAT(tags_set(), ElementsAre(10, 20, 21, 22, 30, 31, 32));
}

TEST(Inventory, TopsUpStacksThenFillsSlotsAndDropsTheRest) {
    Game game;
    game.items[1] = make_item("Herb");
    open_test_game(game);
    inventory[3] = {true, 1, 95};
    inventory[7] = {true, 1, 50};
    // Items are counted from 1 here, so 2 is the herb. Slot 3 takes 4 and slot 7 takes 49, each up
    // to 99, and the remaining 7 go to the first empty slot.
    add_inventory_items(2, 60);
    EXPECT_EQ(inventory[0].text, "Herb    \x01 7");
    // The literal is split because a hexadecimal escape would swallow the digits of 99.
    EXPECT_EQ(inventory[7].text, "Herb    \x01"
                                 "99");

    // Stacks are used up from the front: 7 + 99 + 4 = 110, which leaves 95 in slot 7.
    remove_items(2, 110);
    EXPECT_FALSE(inventory[0].used);
    EXPECT_EQ(inventory[3].text, std::string(11, ' '));
    EXPECT_EQ(inventory[7].count, 95);

    // The herbs keep one slot, and the other 197 fill up with 99 each. The rest is dropped without
    // overflowing. There's still room for a herb, as its stack is below 99.
    add_inventory_items(1, INT_MAX);
    EXPECT_EQ(count_item(1), 197 * 99);
    EXPECT_FALSE(inventory_has_room_for(1));
    EXPECT_TRUE(inventory_has_room_for(2));
}

TEST(TextCodes, AreExpandedOrLeftAsWritten) {
    // Hero 0 stands in slot 2, so H finds him by his number and P by his slot. Slot 0 is empty,
    // and its old name must not appear.
    party_heroes[2] = 1;
    hero_names[2] = "Ann";
    hero_names[0] = "left over";
    script_globals[7] = -12;
    script_strings[3].text = "${V7}";
    // Codes ignore case and leading zeros. A valid number with nobody behind it gives no text,
    // while one out of range is left as written. A string that itself contains a code isn't
    // expanded a second time.
    const std::pair<const char*, const char*> cases[] = {
        {"${H0}, ${h00}!", "Ann, Ann!"},
        {"${P2}${C0}", "AnnAnn"},
        {"<${P0}${H5}${C1}>", "<>"},
        {"${V7} ${S3}", "-12 ${V7}"},
        {"${P40} ${V4096} ${S32} ${X1} ${H-1} ${Hx} ${V7}",
         "${P40} ${V4096} ${S32} ${X1} ${H-1} ${Hx} -12"},
        {"${H0", "${H0"},
        {"${", "${"},
    };
    for (const auto& [text, expanded] : cases)
        EXPECT_EQ(expand_text_codes(text), expanded);
    // The limit applies to the expanded text, of which the first 9 characters are kept.
    EXPECT_EQ(expand_text_codes("${H0} and ${H0}", 9), "Ann and A");
}

TEST(PlayTime, CountsOneSecondAtATimeAndCarries) {
    open_test_game();
    gen[gen_word::play_hours] = 23;
    gen[gen_word::play_minutes] = 59;
    gen[gen_word::play_seconds] = 59;
    // Five seconds pass, but the two calls together add a single one. It carries from 23:59:59
    // through minutes and hours into a new day.
    platform::sleep_ms(5000);
    tick_playtime();
    tick_playtime();
    EXPECT_THAT(std::span(gen).subspan(gen_word::play_days, 4), ElementsAre(1, 0, 0, 0));

    EXPECT_EQ(playtime_text(1, 0, 5), "1 day 5 minutes ");
    EXPECT_EQ(playtime_text(0, 0, 0), "");
}

} // namespace
