/*
 * Loads a shop and its stock entries from their lumps and turns stored stock values into the forms
 * that the game works with. The clamped last_entry from load_shop bounds the loop in
 * init_shop_stock_counts.
 */
#include "gamedata/shops.h"

#include "engine/records.h"
#include "gamedata/game_paths.h"
#include "gamedata/lump_bytes.h"
#include "gamedata/record_sizes.h"
#include "gamedata/record_text.h"

ShopRecord load_shop(int shop) {
    std::array<int, shop_word::count> words{};
    wordsload(game_lump(".sho"), record_offset(shop, 2 * shop_word::count), words);
    return {
        .name = readwordtext(words, shop_word::name, shop_name_length),
        .last_entry = clampvalue(words[shop_word::last_entry], -1, stock_entry_count - 1),
        .service_bits = words[shop_word::service_bits],
        .inn_price = words[shop_word::inn_price],
        .inn_script = words[shop_word::inn_script],
    };
}

void load_shop_stock(ShopStock& stock, int shop) {
    stock = {};
    const int stored_words = words_in(checked_record_size(Binsize::shop_stock));
    // Seeks step by the stored size, but no more words are read than an entry holds. Words that a
    // shorter record lacks keep their 0.
    const int shared_words = minvalue(stored_words, std::tuple_size_v<ShopStockEntry>);
    File lump(game_lump(".stf"), FileMode::read);
    for (int entry = 0; entry < stock_entry_count; ++entry) {
        lump.seek(record_offset(std::int64_t{shop} * stock_entry_count + entry, 2 * stored_words));
        wordsread(lump, std::span(stock[entry]).first(shared_words));
    }
}

std::array<TradeIn, 4> stock_tradein_list(const ShopStockEntry& entry) {
    const auto tradein = [&entry](int item_at, int count_at) {
        // Items are stored + 1 and counts - 1: a stored 8 and 2 mean three of item 7, and item 0
        // becomes -1.
        return TradeIn{entry[item_at] - 1, entry[count_at] + 1};
    };
    constexpr int more = stock_word::more_tradeins;
    return {tradein(stock_word::first_tradein_item, stock_word::first_tradein_count),
            tradein(more, more + 1), tradein(more + 2, more + 3), tradein(more + 4, more + 5)};
}

void init_shop_stock_counts(StockCounts& counts, const ShopRecord& shop, const ShopStock& stock) {
    for (int entry = 0; entry <= shop.last_entry; ++entry) {
        const int initial = stock[entry][stock_word::initial_stock];
        // Counts already filled are kept, so calling this again does not restock. A stock of 5 is
        // kept as 6 and one of 0 as 1, while negative values stay as they are.
        if (counts[entry] == stock_left::not_filled)
            counts[entry] = initial < 0 ? initial : initial + 1;
    }
}
