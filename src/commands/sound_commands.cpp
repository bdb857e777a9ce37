// Commands for music and sound effects.
#include "commands/command_state.h"
#include "commands/families.h"
#include "engine/music.h"
#include "engine/sound_effects.h"
#include "gamedata/general.h"
#include "rules/sounds.h"

namespace {

// Taken from the table itself, so the range of Alias and the reported count follow when the table
// changes size.
constexpr int alias_count = std::ssize(sound_aliases);
using Alias = Index<alias_count>;

// Scripts see the music volume as 0..255.
constexpr int max_script_volume = 255;
// Silence counts as a level too, hence one more than the maximum.
constexpr int volume_levels = max_music_volume + 1;

// The volume is set after the song is asked for, and also when that song was already playing.
void start_music(int song) {
    play_song_if_new(song);
    songvolumeset(saved_music_volume);
}

int music_volume() {
    // Multiplying before dividing matters: the other way round, integer division would give 0 for
    // every volume below the maximum.
    return saved_music_volume * max_script_volume / max_music_volume;
}

void change_music_volume(NearestByte volume) {
    // Splits 0..255 into equal bands, one for each level. Were the maximum 15, then 255 * 16 / 256
    // gives 15 and 128 gives 8. Reading 8 back gives 136, so a script need not get back the number
    // it set.
    saved_music_volume = volume * volume_levels / (max_script_volume + 1);
    songvolumeset(saved_music_volume);
}

bool is_sound(int sound) {
    // The lower bound also turns away the -1 that map_sound_slot gives for an empty alias.
    return in_range(sound, 0, gen[gen_word::last_sound]);
}

// The sound that a number means: itself, or with aliases on what that alias holds.
int map_sound_slot(int number) {
    if (!sound_aliases_on)
        return number;
    // Entries hold sound + 1, so an entry of 5 means sound 4 and a cleared entry of 0 gives -1.
    return is_index(number, alias_count) ? sound_aliases[number] - 1 : 0;
}

// The result tells whether the number led to an existing sound, not whether it could be heard.
int start_sound(int number, bool loop, bool restart) {
    const int sound = map_sound_slot(number);
    if (is_sound(sound)) {
        // Stopping first makes a sound that is still running begin again.
        if (restart)
            soundstop(sound);
        soundplay(sound, loop);
    }
    return minus_one_if(is_sound(sound));
}

// Takes the number as the sound itself, as stop_sound does; aliases are not looked up.
int pause_sound(int sound) {
    if (is_sound(sound))
        soundpause(sound);
    return minus_one_if(is_sound(sound));
}

int stop_sound(int sound) {
    if (is_sound(sound))
        soundstop(sound);
    return minus_one_if(is_sound(sound));
}

bool sound_playing(int number) {
    const int sound = map_sound_slot(number);
    return is_sound(sound) && soundplaying(sound);
}

void set_sound_alias(Alias alias, int sound) {
    // Setting one alias switches the meaning of all numbers given to start_sound and
    // sound_playing. Clearing an alias later does not switch it back.
    sound_aliases_on = true;
    sound_aliases[alias] = sound + 1;
}

} // namespace

// sound_alias_count gives 0 until aliases are on, so scripts can use it to tell which meaning
// numbers have.
const CommandFamily sound_commands{
    {Command::start_music, start_music},
    {Command::stop_music, stop_current_song},
    {Command::song_playing, [] { return current_song; }},
    {Command::music_volume, music_volume},
    {Command::change_music_volume, change_music_volume},
    {Command::start_sound, start_sound},
    {Command::pause_sound, pause_sound},
    {Command::stop_sound, stop_sound},
    {Command::sound_playing, sound_playing},
    {Command::set_sound_alias, set_sound_alias},
    {Command::clear_sound_alias, [](Alias alias) { sound_aliases[alias] = 0; }},
    {Command::sound_alias_count, [] { return sound_aliases_on ? alias_count : 0; }},
};
