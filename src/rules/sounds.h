// The game's music and its menu sounds.
#pragma once

constexpr int no_song = -1;
inline int current_song = no_song;

// The volume that the player has chosen, 0..15; fades return to it.
inline int saved_music_volume = 0;

// The current song is resumed rather than started again.
void play_song_if_new(int song);
void stop_current_song();

// Takes sound + 1, as game data stores it; 0 plays nothing.
void play_menu_sound(int sound_plus_one);
void play_accept_sound();
void play_cancel_sound();
void play_cursor_sound();
