// What the buy, hire and sell screens share: the shop's stock, and how deals are worded and shown.
#pragma once

#include "engine/ui_colors.h"
#include "gamedata/global_texts.h"
#include "gamedata/shops.h"

#include <string>
#include <string_view>

struct ShopCounter {
    ShopStock stock{};
    int entry_count = 0;
    StockCounts& left; // all that a deal changes of the shop
    StatNames names = load_stat_names();
};

// `kind` is the stock_kind on offer: items to buy or heroes to hire.
void shop_buy_screen(const ShopCounter& counter, int kind);
void shop_sell_screen(const ShopCounter& counter);

// The amount and the game's word for money.
std::string money_text(const ShopCounter& counter, int amount);

// Adds items to a line that lists a deal: after `opening` when the line is empty, else after "and".
void append_traded_item(std::string& line, const GlobalText& opening, int item, int count);

// A stock entry's tag word: n sets tag n and -n clears it. Unlike elsewhere, tag 1 is not spared.
void apply_stock_tag(int change);

// The result of a deal, shown for a moment at the foot of the screen.
struct TimedMessage {
    std::string text;
    int style = box_style::notice;
    int frames_left = text.empty() ? 0 : 10;
};
void draw_and_age_message(TimedMessage& message);
