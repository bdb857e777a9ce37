// The 198 slots that the party's items lie in.
#pragma once

#include <array>
#include <string>

constexpr int inventory_size = 198;
constexpr int max_stack = 99;
constexpr int inventory_text_width = 11;

struct InventorySlot {
    bool used = false;
    int item = 0; // never negative while used
    int count = 0;
    std::string text = std::string(inventory_text_width, ' '); // as lists show it
};

inline std::array<InventorySlot, inventory_size> inventory;

void refresh_inventory_text(int slot);
void refresh_all_inventory_text();
void clearinventory();
