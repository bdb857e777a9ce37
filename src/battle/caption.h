// The one-line message in a box under the battle.
#pragma once

#include <string>
#include <utility>

struct BattleCaption {
    std::string text;
    int duration = 0; // ticks left, those of the delay included
    int delay = 0;    // ticks before it shows
};
inline BattleCaption battle_caption;

inline void set_battle_caption(std::string text, int duration, int delay) {
    battle_caption = {std::move(text), duration, delay};
}
