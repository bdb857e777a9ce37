// The screens as the player meets them: in the whole program, opened from the map.
#include "gamedata/palettes.h"
#include "gamedata/walkers.h"
#include "menus/menu_stack.h"
#include "screen_fixture.h"
#include "support/player.h"

namespace {

// Runs the whole program on a game with one shop behind an NPC, so that each screen is reached by
// key presses from the map. The helpers send fixed key sequences that rely on where each cursor
// starts and on the order of the rows, so changing the stock, the services or the main menu means
// changing them too. What a test checks is then read from the screen or from the game's own
// variables.
class FromTheMap : public ScreenFixture {
protected:
    FromTheMap() {
        game.maps[0].name = "Meadow";
        // The tests open Map and Save from the main menu, so this map has to allow both.
        game.maps[0].general[gmap_word::minimap_allowed] = 1;
        game.maps[0].general[gmap_word::saving_allowed] = 1;
        game.general[gen_word::starting_gold] = 50;
        game.shops[0] = {"Guild",
                         bits_of(ShopService::buy, ShopService::hire, ShopService::save),
                         {stock_item("Sword", 0, 20, {{stock_word::initial_stock, 3}}),
                          stock_hero("Bea", bea, 5), stock_hero("Cal", cal, 5)}};
        // Shops are numbered from 1 in a text box, so this opens shops[0] once the box is
        // dismissed.
        const int welcome = game.boxes.add(make_box("Welcome", {.if_shop = always, .shop = 1}));
        game.maps[0].add_npc({.text_box = welcome}, 5, 6);
    }

    static void enter_shop(Player& player) {
        player.tap(use);
        player.dismiss_box();
    }

    // Buys the Sword for 20, goes back, moves down to the hire service, takes Bea for 5 and
    // leaves. Starting from 50 gold, 25 remain.
    static void buy_and_hire(Player& player) {
        enter_shop(player);
        player.tap({use, use, cancel, down, use, use, cancel, cancel});
    }

    // Opens the main menu and chooses the item in that row.
    static void choose(Player& player, int row) {
        player.tap(cancel);
        player.tap(down, row);
        player.tap(use);
    }
};

TEST_F(FromTheMap, AGameSavedFromTheMenuComesBackAfterQuitting) {
    constexpr int save_row = 6;
    game.set_option(Option::no_load_menu, false);
    {
        Player player(game);
        buy_and_hire(player);
        player.walk(left, 2);
        // A number Bea wouldn't have by chance, so finding it later shows that her stats came from
        // the save.
        hp(1) = 42;
        choose(player, save_row);
        // Picks a place in the save screen, then moves down one row from Save to Quit. Holding
        // left answers the quit prompt.
        player.tap({down, down, use, down, use});
        player.hold(left, 12);
        ASSERT_TRUE(player.until_shown("New Game"));
        player.frames(2);
        player.tap(cancel);
        ASSERT_TRUE(player.until_finished());
    }
    // Starts from the archive alone, so all that is checked from here on must have come from disk.
    Player player({"game.rpg"});
    ASSERT_TRUE(player.until_shown("New Game"));
    EXPECT_EQ(place_of(player, "Hero"), std::pair(15, 66));
    EXPECT_EQ(place_of(player, "Meadow"), std::pair(15, 93));
    // The colour belongs to Bea's sprite, so the preview draws the second hero as well.
    EXPECT_EQ(player.pixel(182, 64), 16 * bea + 1);

    player.tap({down, use});
    player.settle();
    EXPECT_EQ(leader_tile(), (Point{3, 5}));
    EXPECT_EQ(hero_names[1], "Bea");
    // One of three swords was sold and the table says 3, so it holds one more than the number
    // left.
    EXPECT_THAT((std::array{gold, hp(1), count_item(1), shop_stock_left[0][0]}),
                ElementsAre(25, 42, 1, 3));
    EXPECT_EQ(top_menu(), -1);
}

TEST_F(FromTheMap, TheMapLooksTheSameAfterEveryScreen) {
    game.set_option(Option::caterpillar_party);
    Player player(game);
    buy_and_hire(player);
    // Spreads the party out along its trail and brings the leader back to the shop's NPC, facing
    // it.
    player.walk(up, 2);
    player.walk(down, 2);
    const auto standing_still = [&] {
        walker_frame[leader] = 0; // the quit prompt walks the leader on the spot
        player.frames();
        return shown_page();
    };
    // Taken after the purchases, because the party on the map must already include Bea.
    const Page map = standing_still();

    enter_shop(player);
    player.tap({down, use});
    EXPECT_TRUE(player.shows("Cal"));
    // Leaves the hire list and saves through the shop's third service. The map's name then shows
    // in the saved slot.
    player.tap({cancel, down, use, down, use, use});
    EXPECT_TRUE(player.shows("Meadow"));
    player.tap({cancel, cancel});
    EXPECT_TRUE(standing_still() == map);

    // Items, Spells, Status, Equip, Order, Map, Save and Quit; rows 1 to 3 ask for a hero first.
    for (int row = 0; row < 8; ++row) {
        choose(player, row);
        // The extra key picks a hero. After that, one cancel leaves the screen and the next closes
        // the main menu.
        if (in_range(row, 1, 3))
            player.tap(use);
        player.tap({cancel, cancel});
        EXPECT_TRUE(standing_still() == map) << "row " << row;
    }
    EXPECT_THAT(log_lines(), testing::IsEmpty());
}

TEST_F(FromTheMap, TheFirstHeroIsNamedOnBlackBeforeThereIsAMap) {
    setbit(game.heroes[hero].bits, 0, hero_bit::rename_on_joining, true);
    // The player reads the archive from disk, so the changed hero bit has to be written first.
    ASSERT_TRUE(game.write_archive("game.rpg"));
    Player player({"game.rpg"});
    ASSERT_TRUE(player.until_shown("Name the Hero"));
    EXPECT_FALSE(player.shows("Loading"));
    // The prompt comes before the map fades in, so the palette must already be set or the text
    // would be black on black.
    EXPECT_EQ(player.palette()[ui_colors[ui::heading]], game_palette[ui_colors[ui::heading]]);
    player.tap({key::n, use});
    player.settle();
    EXPECT_EQ(hero_names[0], "Heron");
    // The use key that accepts the name must not count again on the map, where it would talk to
    // the NPC next to the hero.
    EXPECT_FALSE(player.shows("Welcome")) << "the use key did not reach the map";
}

} // namespace
