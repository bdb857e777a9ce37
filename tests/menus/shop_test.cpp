// The shop front, the inn, buying, hiring and selling.
#include "engine/controls.h"
#include "gamedata/palettes.h"
#include "gamedata/play_state.h"
#include "gamedata/saved_games.h"
#include "menus/screens.h"
#include "menus/shop_front.h"
#include "screen_fixture.h"
#include "script/instances.h"

namespace {

// Fixture for the shops. Tests fill game.shops before start(), since the stock belongs to the
// game's definitions, and then visit through open(). Several visits may follow one another within
// a test, and the party, the money and the inventory carry over.
class Shops : public ScreenFixture {
protected:
    Shops() {
        herb = game.items.add(make_item("Herb", {{item_word::value, 7}}));
        pearl = game.items.add(make_item("Pearl"));
        // The word 2 means equipment slot 1, which the shop calls "Head". The description is long
        // enough to need two lines.
        helm = game.items.add(
            make_item("Helm", {{item_word::equip_slot, 2}}, "Dented, but it still turns a blade"));
    }

    // A shop with one service, which opens by itself.
    void stock(ShopService service, const std::vector<ShopStockEntry>& entries, int shop = 0) {
        game.shops[shop] = {"Store", bits_of(service), entries};
    }

    static Stage open(int shop = 0) {
        show_map();
        // The shop's number is copied into the callable, because the Stage goes on using it after
        // open() has returned.
        return Stage([shop] { shop_menu(shop); });
    }

    int herb, pearl, helm;
};

TEST_F(Shops, TheFrontListsItsServicesAndRunsThem) {
    // The front has its own order, whatever the order here: Equip, Save, Team and then Exit.
    game.shops[0] = {"Guild", bits_of(ShopService::team, ShopService::save, ShopService::equip)};
    start();
    EXPECT_TRUE(open(1).finished()) << "there is no such shop";

    Stage stage = open();
    EXPECT_EQ(place_of(stage, "Guild"), std::pair(141, 86));
    EXPECT_EQ(place_of(stage, "Exit"), std::pair(145, 140));
    // The cursor is on the first entry already. Up makes its sound but does not move, so use opens
    // Equip.
    stage.tap({up, use});
    EXPECT_TRUE(stage.shows("Weapon"));
    stage.tap(cancel);
    EXPECT_FALSE(stage.shows("Weapon"));
    EXPECT_EQ(sounds(), "accept cursor accept cancel");

    // Both keys of one frame count: up stops at the first entry, and then down moves.
    stage.press(up);
    stage.tap(down);
    stage.release(up);
    EXPECT_EQ(sounds(), "cursor cursor");
    // Down had moved on to Save, so this opens the saving, steps to the first slot and writes the
    // game there.
    stage.tap({use, down, use});
    EXPECT_TRUE(slot_used(0));
    stage.tap({down, use});
    EXPECT_TRUE(stage.shows("-REMOVE-"));
    // The second down has nowhere to go, as Exit is the last entry.
    stage.tap({cancel, down, down, use});
    EXPECT_TRUE(stage.finished());
    // The key that chose Exit is used up and cannot act again on the map.
    EXPECT_FALSE(control_pressed(control::use));
}

TEST_F(Shops, ANightAtTheInnMustBePaidAndEndsInAFade) {
    game.shops[0] = {"Rest", bits_of(ShopService::inn, ShopService::team), {}, 30};
    start();
    hp(0) = 5;
    gold = 29;
    Stage stage = open();
    // The first use enters the inn and the second tries to pay. With 29 of the 30 needed it is
    // refused, and the price stays on show.
    stage.tap({use, use});
    EXPECT_TRUE(stage.shows("THE INN COSTS 30 Gold"));
    EXPECT_EQ(place_of(stage, "5/100"), std::pair(137, 6));
    gold = 30;
    // The money would do now, but left moves to the other choice, which leaves without a rest.
    stage.tap({left, use});
    EXPECT_EQ(hp(0), 5);

    stage.tap({use, use});
    EXPECT_EQ(hp(0), 100);
    EXPECT_EQ(gold, 0);
    EXPECT_TRUE(is_selected(stage, "Inn"));
    // With another service to offer, the shop goes on after the night, so it has to fade the
    // screen back in itself.
    EXPECT_TRUE(screen_faded_in && needf == 0);
}

TEST_F(Shops, AnInnAloneLeavesTheFadeToTheMapAndAnInnScriptClosesTheShop) {
    game.shops[0] = {"Rest", bits_of(ShopService::inn)};
    game.shops[1] = {
        "Dream", bits_of(ShopService::inn, ShopService::team), {}, 0, game.add_script({0})};
    start();
    {
        Stage stage = open(1);
        // The script runs in place of the shop's own fade, so the screen is still lit and the shop
        // is closed.
        stage.tap({use, use});
        EXPECT_TRUE(stage.finished() && screen_faded_in);
        // The first script instance is in place, which shows that the inn's script was started.
        EXPECT_EQ(nowscript, 0);
        EXPECT_EQ(sounds(), "accept cancel");
    }
    Stage stage = open(0);
    // An inn alone needs no choice at the front, so a single use pays for the night.
    stage.tap(use);
    EXPECT_TRUE(stage.finished());
    // The screen is left dark blue, and needf asks the map to fade in once the shop has closed.
    EXPECT_EQ(needf, 1);
    EXPECT_EQ(screen_palette[9] & 0xFFFFFF, rgb(0, 0, 80));
    EXPECT_EQ(sounds(), "accept");
}

TEST_F(Shops, BuyingTakesMoneyAndTradeInsAndSellsOut) {
    // Three entries for three rules: the first waits for tag 40, the second is a hero and has no
    // place in a buying list, and the third sets tag 40 when bought. Counts of trade-ins are
    // stored less one, so the 2 asks for 3 herbs.
    stock(ShopService::buy, {stock_item("Secret", herb, 1, {{stock_word::buy_condition, 40}}),
                             stock_hero("Bea", bea, 1),
                             stock_item("Old Helm", helm, 100,
                                        {{stock_word::initial_stock, 1},
                                         {stock_word::bought_tag, 40},
                                         {stock_word::first_tradein_item, pearl + 1},
                                         {stock_word::more_tradeins, herb + 1},
                                         {stock_word::more_tradeins + 1, 2}})});
    start();
    gold = 101;
    // One herb short: two are there and three are asked for, so the money alone is not enough.
    put_item(0, pearl);
    put_item(1, herb, 2);
    {
        Stage stage = open();
        EXPECT_FALSE(stage.shows("Secret") || stage.shows("Bea"));
        for (const char* line : {"100 Gold and a Pearl and 3 Herb", "Dented, but it",
                                 "still turns a blade", "Equip: Head", "1 in stock"})
            EXPECT_TRUE(stage.shows(line)) << line;
        stage.tap(use);
        // The message outlasts nine frames and is gone after the next call.
        stage.frames(9);
        EXPECT_TRUE(stage.shows("Cannot Afford Old Helm"));
        stage.frames();
        EXPECT_FALSE(stage.shows("Cannot Afford"));
    }
    put_item(1, herb, 4);
    Stage stage = open();
    stage.tap(use);
    EXPECT_TRUE(stage.shows("Purchased Old Helm"));
    // Left over are 101 - 100 = 1 gold and 4 - 3 = 1 herb. The pearl has gone.
    EXPECT_THAT(
        (std::array{gold, count_item(helm + 1), count_item(pearl + 1), count_item(herb + 1)}),
        ElementsAre(1, 1, 0, 1));
    EXPECT_EQ(shop_stock_left[0][2], stock_left::sold_out);
    // Buying the helm set tag 40, so the hidden entry appears during the same visit.
    EXPECT_TRUE(stage.shows("Secret"));
    stage.tap(use);
    EXPECT_EQ(count_item(herb + 1), 2);
    // An entry without an initial stock does not run out.
    EXPECT_EQ(shop_stock_left[0][0], stock_left::unlimited);
}

TEST_F(Shops, AnItemWithoutRoomIsRefusedUnlessItsTradeInMakesSome) {
    stock(ShopService::buy,
          {stock_item("Helm", helm, 5),
           stock_item("Swap", helm, 0, {{stock_word::first_tradein_item, pearl + 1}})});
    start();
    gold = 5;
    put_item(7, pearl);
    fill_inventory(herb);
    Stage stage = open();
    stage.tap(use);
    // The money is exactly enough. What is lacking is a slot, but the message is the same.
    EXPECT_TRUE(stage.shows("Cannot Afford Helm"));
    EXPECT_EQ(gold, 5);
    stage.tap(down);
    // Waits for the message to go, as the price line comes back after it.
    stage.frames(10);
    EXPECT_TRUE(stage.shows("Trade for Pearl"));
    stage.tap(use);
    // The pearl is taken first, and its slot 7 is then free for the helm.
    EXPECT_EQ(inventory[7].item, helm);
}

TEST_F(Shops, ALongListScrollsALongPriceWrapsAndAHighShopCountsForTheVisit) {
    std::vector<ShopStockEntry> entries;
    for (int index = 0; index < 17; ++index)
        entries.push_back(stock_item(concat("Lot ", char('A' + index)), herb, 0,
                                     {{stock_word::initial_stock, 1}}));
    // Further trade-ins are pairs of item and count, so the third item sits at offset 2. A count
    // left at 0 means one.
    put_words(entries[0], {{stock_word::price, 12345},
                           {stock_word::first_tradein_item, pearl + 1},
                           {stock_word::more_tradeins, pearl + 1},
                           {stock_word::more_tradeins + 2, helm + 1}});
    stock(ShopService::buy, entries, 100);
    start();
    for (int visit = 1; visit <= 2; ++visit) {
        Stage stage = open(100);
        EXPECT_EQ(place_of(stage, "12345 Gold and a Pearl and a Pearl"), std::pair(25, 178));
        EXPECT_EQ(place_of(stage, "and a Helm"), std::pair(121, 188));
        stage.tap(down, 20);
        // Lots C to Q are 15 entries, which is what fits, so the list of 17 has scrolled by two.
        EXPECT_EQ(place_of(stage, "Lot C"), std::pair(11, 16));
        // Each sale empties an entry and the next use takes one that is left. Lot A cannot be paid
        // for, so 16 of the 17 are sold.
        stage.tap(use, 20);
        // The second visit sells 16 more, 32 in all: the stock of shop 100 is not remembered
        // between visits.
        EXPECT_EQ(count_item(herb + 1), 16 * visit);
    }
}

TEST_F(Shops, HiringFillsThePartyNamesTheHeroAndLeavesTheNpcsPicturesAlone) {
    setbit(game.heroes[dot].bits, 0, hero_bit::rename_on_joining, true);
    // Item 0 is the weapon that heroes start with. Its 4 points explain the 104 HP shown for Dot.
    game.items[0][item_word::stat_bonuses + stat_id::hp] = 4;
    stock(ShopService::hire,
          {stock_hero("Dot", dot, 10, {{stock_word::hire_level, 3}}), stock_hero("Eve", eve, 0)});
    // With the first hero in slot 0, slot 1 is the only active place free, so there is room for
    // Dot but not for Eve as well.
    start({{bea, 2}, {cal, 3}});
    ask_hero_name = name_hero_screen;
    load_npc_sprites();
    // Copied after the NPCs' pictures are loaded and before the shop draws its own, for the
    // comparison at the end.
    const Page store = page_buffers[walkabout_store];
    gold = 10;

    Stage stage = open();
    EXPECT_TRUE(stage.shows("104 HP"));
    EXPECT_EQ(stage.pixel(224, 110), 16 * dot + 1);
    // Dot asks for a name on joining: s makes it Dots, and the second use confirms.
    stage.tap({use, key::s, use});
    EXPECT_TRUE(stage.shows("Dot Joined!"));
    EXPECT_EQ(hero_names[1], "Dots");
    EXPECT_EQ(hero_stats[1].current[in_current::level], 3);

    // No key has moved the cursor, yet the message names Eve: the hired Dot has left the list.
    stage.tap(use);
    EXPECT_TRUE(stage.shows("No Room in Party") && stage.shows("Cannot Hire Eve"));
    stage.tap(cancel);
    // Dot is the second walker of the party now, and his picture must have been loaded for the map
    // too.
    draw_walker(1, 0, 0, 0, draw_page);
    EXPECT_EQ(page_buffers[draw_page][0], 16 * dot + 1);
    // The first four pictures in the store belong to the party and may change. All after them must
    // be as they were.
    constexpr int walkers_bytes = 4 * sprite_record_bytes(SpriteKind::walkabout);
    EXPECT_TRUE(std::equal(store.begin() + walkers_bytes, store.end(),
                           page_buffers[walkabout_store].begin() + walkers_bytes));
}

TEST_F(Shops, TheShopsEntriesDecideWhatAnItemFetches) {
    const auto add_item = [&](Words words = {}) {
        return game.items.add(make_item("Thing", words));
    };
    const int crown = add_item({{item_word::consumption, item_consumption::kept_for_good}});
    const int refused = add_item(), tagged = add_item(), swapped = add_item(), prized = add_item();
    // Without an entry an item fetches half its value, 7 / 2 = 3 for the herb. Of the two entries
    // for the last item the later one counts, and its reward count of 1 means 2 pearls.
    stock(ShopService::sell,
          {stock_item("", refused, 0, {{stock_word::sell_rule, sell_rule::refused}}),
           stock_item("", tagged, 0, {{stock_word::sell_condition, 12}}),
           stock_item("", swapped, 0, {{stock_word::sell_reward_item, herb + 1}}),
           stock_item("", prized, 0, {{stock_word::sell_price, 1}}),
           stock_item("", prized, 0,
                      {{stock_word::sell_price, 40},
                       {stock_word::sell_reward_item, pearl + 1},
                       {stock_word::sell_reward_count, 1}})});
    start();
    const struct {
        int item;
        const char* line;
        int paid, left;
    } cases[] = {
        {herb, "Worth 3 Gold", 3, 0},
        {pearl, "Worth Nothing", 0, 0},
        {crown, "CANNOT SELL", 0, 1},
        {refused, "CANNOT SELL", 0, 1},
        {tagged, "CANNOT SELL", 0, 1},
        {swapped, "Trade for Herb", 0, 0},
        {prized, "Worth 40 Gold and 2 Pearl", 40, 0},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.item);
        gold = 0;
        // Written over slot 0, so what the case before left there does not matter.
        put_item(0, test.item);
        Stage stage = open();
        EXPECT_TRUE(stage.shows(test.line));
        // The second press must not pay again, whether the item has been sold or refused.
        stage.tap(use, 2);
        EXPECT_EQ(gold, test.paid);
        EXPECT_EQ(count_item(test.item + 1), test.left);
    }
    EXPECT_EQ(count_item(pearl + 1), 2);
}

TEST_F(Shops, SellingRestocksSetsTagsAndStopsAtTheMoneyLimit) {
    stock(ShopService::sell, {stock_item("", herb, 10,
                                         {{stock_word::initial_stock, 0},
                                          {stock_word::sell_rule, sell_rule::restocks},
                                          {stock_word::sold_tag, 50}}),
                              stock_item("", herb, 10,
                                         {{stock_word::initial_stock, 3},
                                          {stock_word::sell_rule, sell_rule::becomes_unlimited}})});
    start();
    // Just 7 below the limit, less than the sales bring in, so the sum has to be cut at max_gold.
    gold = max_gold - 7;
    put_item(5, herb, 3);
    Stage stage = open();
    // Slot 5 is in the second row and third column: left wraps from slot 0 to slot 2, and down
    // reaches it.
    stage.tap({left, down, use});
    EXPECT_TRUE(stage.shows("Sold Herb"));
    stage.press(cancel);
    stage.tap(use);
    EXPECT_TRUE(stage.finished());
    EXPECT_EQ(gold, max_gold);
    // Both entries are for the same item and both take effect: the first counts up from its empty
    // stock, and the second loses its limit.
    EXPECT_EQ(shop_stock_left[0][0], 3);
    EXPECT_EQ(shop_stock_left[0][1], stock_left::unlimited);
    EXPECT_TRUE(tag_is_set(50));
}

} // namespace
