// The pictures of walkers and NPCs. While the map screen runs, page 2 holds their raw picture sets,
// five rows each: the four walkers', then the 36 NPC definitions'.
#pragma once

constexpr int walkabout_store = 2; // the page

// The picture for a direction and an animation frame (0..3); two pictures a direction.
int walkabout_picture(int facing, int frame);

void load_party_walkabouts();
// Also the walkers'.
void load_npc_sprites();

// After a definition's picture or palette field has changed.
void reload_npc_picture(int definition);
void reload_npc_palette(int definition);

// From the store, with the walker's or the definition's palette slot.
void draw_walker(int walker, int picture, int x, int y, int page);
void draw_stored_npc(int definition, int picture, int x, int y, int page);
