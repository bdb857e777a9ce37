// How the buy and hire screen presents one entry of a shop's stock.
#pragma once

#include "menus/hero_pieces.h"
#include "menus/shop_counter.h"

#include <optional>
#include <string>

// A text broken in two where it is too long for one line.
struct TwoLines {
    std::string first, second;
};

struct Offer {
    TwoLines price;
    TwoLines description;
    std::string detail; // where an item is worn, or a hero's HP
    std::optional<BattlePicture> picture;
};

std::string stock_entry_name(const ShopStockEntry& entry);

// `trade_opening` starts the price of an entry that costs no money.
Offer describe_offer(const ShopCounter& counter, const ShopStockEntry& entry,
                     const GlobalText& trade_opening);
