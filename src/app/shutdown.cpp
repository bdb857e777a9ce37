/*
 * Ends a game or the whole program. Both ways fade the music, then stop the scripts, close the
 * devices and clean the work folders. Closing a game also clears the state that would carry over
 * into the next one, while leaving the program shuts down the engine library, removes the
 * temporary folders and ends the process.
 */
#include "app/shutdown.h"

#include "app/debug_keys.h"
#include "commands/command_state.h"
#include "engine/files.h"
#include "engine/music.h"
#include "engine/temp_folder.h"
#include "gamedata/maps.h"
#include "gamedata/palettes.h"
#include "gamedata/walkers.h"
#include "gamedata/working_files.h"
#include "platform/process.h"
#include "rules/experience.h"
#include "rules/sounds.h"
#include "rules/tags.h"
#include "script/instances.h"
#include "script/timers.h"
#include "world/door_travel.h"
#include "world/encounters.h"

namespace {

void fade_out(bool screen_too) {
    songvolumefade(0);
    // The music fades in either case; a caller can leave out the screen's fade.
    if (screen_too)
        fadescreenout(0, 0, 0);
}

void release_files_and_devices() {
    foemap_file = {};
    reset_interpreter();
    audioclose();
    audiocloseagain();
    // Undoes the silencing in open_devices(), which saved this volume beforehand.
    songvolumeset(saved_music_volume);
    cleanworkfolders();
    videoclose();
}

// These outlive a new game or a load, but mean nothing to another game.
void forget_game() {
    tilesetrelease(map_tileset);
    cleardoors(map_doors);
    clear_tag_caches();
    script_timers = {};
    forget_command_state();
    learned_spell_bits = {};
    walker_frame = {};
    reset_debug_switches();
}

void cleanup_at_exit() {
    release_files_and_devices();
    enginelibexit();
    dirremove(unpacking_folder());
    dirremove(temp_folder);
}

} // namespace

void close_game() {
    fade_out(true);
    forget_game();
    release_files_and_devices();
}

void leave_program(bool fade) {
    fade_out(fade);
    cleanup_at_exit();
    platform::exit_process(0);
}
