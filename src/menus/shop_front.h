// A shop's list of services, and the inn's prompt.
#pragma once

#include "engine/pages.h"

// Returns at once when the shop has no services.
void shop_menu(int shop);

// True when the party paid.
bool inn_screen(int price, const Page& background);

// The night's fade to dark blue, with the request to fade back in.
void fade_to_night();
