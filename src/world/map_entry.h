// Entering a map: keeping what is to be kept of the last one, and loading the new one.
#pragma once

#include "rules/sounds.h"

constexpr int no_map = -1;

// The map whose state is kept before the next one is loaded; none at the start of a game.
inline int previous_map = no_map;

// The song that a battle or a text box's music interrupted.
inline int song_to_resume = no_song;

// Of the last battle: 1 when it was won, else 0.
inline int battle_result = 0;

// What sets an arrival apart from an ordinary one.
struct Arrival {
    bool after_battle = false;     // NPCs, vehicle and trail stay; the after-battle script runs
    bool keep_vehicle = false;     // the ride goes on
    bool keep_caterpillar = false; // the followers stay where a saved game put them
};

// Enters current_map, with the leader where the trail has it.
void enter_map(const Arrival& arrival = {});

// Loads parts of a map (a sum of map_part values) from the game, whatever state was kept.
void load_map_parts(int map, int parts);

// Plays the map's song, or stops the music for a silent map.
void play_map_music();
void resume_interrupted_song();
