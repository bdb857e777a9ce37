// Drawing one menu, and a plain list of texts under a MenuState.
#pragma once

#include "engine/key_editing.h"
#include "gamedata/menu_records.h"

#include <span>
#include <string>

// Lays the menu out anew and flips the state's flash.
void render_menu(Menu& menu, MenuState& state, int page);

void draw_text_list(std::span<const std::string> texts, const MenuState& state, int x, int y,
                    int page, bool outlined, bool hide_cursor);
