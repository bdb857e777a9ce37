// Shops (".sho"), their stock lists (".stf") and what is left of the stock in this game.
#pragma once

#include <array>
#include <string>

constexpr int shop_name_length = 15;
constexpr int stock_name_length = 16;
constexpr int stock_entry_count = 50;

// In the order of their bits, which is also the order on screen.
enum class ShopService { buy, sell, hire, inn, equip, save, map, team };
constexpr int shop_service_count = 8;

struct ShopRecord {
    std::string name;
    int last_entry = 0; // of its stock list; loaded within -1..49
    int service_bits = 0;
    int inn_price = 0;
    int inn_script = 0;
};

namespace shop_word {
constexpr int name = 0; // word text, 15 characters
constexpr int last_entry = 16;
constexpr int service_bits = 17;
constexpr int inn_price = 18;
constexpr int inn_script = 19;
constexpr int count = 20;
} // namespace shop_word

// A shop that the game does not have offers nothing.
ShopRecord load_shop(int shop);

using ShopStockEntry = std::array<int, 42>;
using ShopStock = std::array<ShopStockEntry, stock_entry_count>;

namespace stock_word {
constexpr int name = 0; // word text, 16 characters
constexpr int kind = 17;
constexpr int id = 18;            // of the item or the hero
constexpr int initial_stock = 19; // -1: unlimited
constexpr int buy_condition = 20;
constexpr int sell_condition = 21; // a tag that must be set; negated, clear
constexpr int bought_tag = 22;     // this and the next: set when positive, cleared when negative
constexpr int sold_tag = 23;
constexpr int price = 24;
constexpr int first_tradein_item = 25; // item + 1
constexpr int hire_level = 26;         // heroes; negative: their own default
constexpr int sell_rule = 26;          // items
constexpr int sell_price = 27;
constexpr int sell_reward_item = 28;    // item + 1
constexpr int sell_reward_count = 29;   // count - 1
constexpr int first_tradein_count = 30; // count - 1
constexpr int more_tradeins = 31;       // three of: item + 1, count - 1
} // namespace stock_word

namespace stock_kind {
constexpr int item = 0;
constexpr int hero = 1;
} // namespace stock_kind

// What selling the item to the shop does to its entry.
namespace sell_rule {
constexpr int becomes_unlimited = 1;
constexpr int restocks = 2;
constexpr int refused = 3;
} // namespace sell_rule

void load_shop_stock(ShopStock& stock, int shop);

struct TradeIn {
    int item = -1; // negative: none
    int count = 0;
};
std::array<TradeIn, 4> stock_tradein_list(const ShopStockEntry& entry);

// For each entry, what is left + 1, or one of the values below.
using StockCounts = std::array<int, stock_entry_count>;

namespace stock_left {
constexpr int unlimited = -1;
constexpr int not_filled = 0; // the shop has not been visited
constexpr int sold_out = 1;
} // namespace stock_left

inline std::array<StockCounts, 100> shop_stock_left{};

void init_shop_stock_counts(StockCounts& counts, const ShopRecord& shop, const ShopStock& stock);
