// The full screens. Each runs its own frame loop over the page that was shown and returns when the
// player leaves it. None touches the walkabout store or the backdrop.
#pragma once

#include <string_view>

// Gives the text box that a used item asks for, else 0.
int item_screen();

// These open on the hero of an active party slot.
void equip_screen(int slot);
void spell_screen(int slot);
void status_screen(int slot);

enum class TeamMode { order, team };
void team_screen(TeamMode mode);

// An active party slot, or no_slot when cancelled. A lone hero is picked unasked unless forced.
int pick_hero(std::string_view caption, bool force);
void name_hero_screen(int slot);

// With the party's position in pixels.
void minimap_screen(int x, int y);

enum class SlotMode {
    save,
    load,
    load_at_start, // in place of the title: on black, and it fades itself in
};

// What save_slot_screen gives instead of a slot.
namespace slot_choice {
constexpr int none = -1; // "CANCEL" or "New Game"
constexpr int exit = -2;
} // namespace slot_choice

// Only asks; it neither saves nor loads.
int save_slot_screen(SlotMode mode);
// Asks for a slot and saves the game there; gives what save_slot_screen gave, or none when the
// save failed.
int save_in_chosen_slot();

// Sets quit_request.
void quit_prompt();
