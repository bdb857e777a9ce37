// Text boxes: the 400-byte records of ".say".
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

constexpr int textbox_line_count = 8;
constexpr int textbox_line_length = 38;

// The 21 words at byte 305, in order. Each action is done when the tag condition before it holds.
struct TextBoxConditions {
    int if_instead = 0, instead = 0;     // a box, or minus a script, in place of this one
    int if_tags = 0, tag1 = 0, tag2 = 0; // set when positive, cleared when negative
    int if_battle = 0, formation = 0;
    int if_shop = 0, shop = 0;   // shop + 1; minus the price of an inn; 0: a free rest
    int if_heroes = 0, hero = 0; // hero + 1 joins; negated, it leaves
    int if_after = 0, after = 0; // the next box, or minus a script
    int if_money = 0, money = 0;
    int if_door = 0, door = 0;
    int if_item = 0, item = 0; // item + 1 is given; negated, it is taken
    int swap_hero = 0; // under if_heroes: hero + 1 comes from the reserve; negated, goes there
    int lock_hero = 0; // under if_heroes: hero + 1 is unlocked; negated, locked
};

namespace textbox_flag {
constexpr int choice = 0;
constexpr int no_box = 1;
constexpr int solid = 2;
constexpr int restores_music = 3;
} // namespace textbox_flag

// The words from 193 on, in order.
struct TextBoxExtras {
    int position = 0; // this and the next in steps of 4 pixels
    int shrink = 0;
    int text_colour = 0; // 0: the usual one
    int style = 0;       // box style - 1
    int backdrop = 0;    // backdrop + 1
    int music = 0;       // song + 1
};

struct TextBox {
    std::array<std::string, textbox_line_count> lines; // all 38 bytes; 0 bytes pad a short line
    TextBoxConditions conditions;
    int flags = 0;
    std::array<std::string, 2> choice_texts;
    std::array<int, 2> choice_tags{}; // set when positive, cleared when negative
    TextBoxExtras extras;
};

// The raw words. The buffer needs more elements than binsizewords gives, as this one has.
std::vector<int> text_box_buffer();
void LoadTextBox(std::span<int> buffer, int number);
// False only when the lump could not be written.
bool SaveTextBox(std::span<const int> buffer, int number);

// A number that the game does not have is logged and gives an empty box.
TextBox text_box(int number);
