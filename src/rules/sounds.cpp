/*
 * Switches the music while keeping current_song in step with it, and plays menu sounds by the
 * numbers in gen.
 */
#include "rules/sounds.h"

#include "engine/music.h"
#include "engine/sound_effects.h"
#include "gamedata/audio_files.h"
#include "gamedata/general.h"

void play_song_if_new(int song) {
    if (song == current_song) {
        songresume();
        return;
    }
    playsongfile(song);
    current_song = song;
}

void stop_current_song() {
    // Forgetting the song makes a later request for it start it again instead of resuming it.
    current_song = no_song;
    songstop();
}

void play_menu_sound(int sound_plus_one) {
    if (sound_plus_one <= 0)
        return;
    soundstop(sound_plus_one - 1);
    soundplay(sound_plus_one - 1, false);
}

void play_accept_sound() {
    play_menu_sound(gen[gen_word::accept_sound]);
}

void play_cancel_sound() {
    play_menu_sound(gen[gen_word::cancel_sound]);
}

void play_cursor_sound() {
    play_menu_sound(gen[gen_word::cursor_sound]);
}
