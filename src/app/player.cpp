/*
 * Starts the engine once, then prepares folders and devices, loads a game and plays it, in a loop.
 * A game named at start-up is played once and the process ends with it. A game from the chooser is
 * closed afterwards, which releases the devices and empties the work folders, so each round has to
 * open and prepare them again before the chooser can be shown.
 */
#include "app/player.h"

#include "app/game_choice.h"
#include "app/game_loop.h"
#include "app/screenshot.h"
#include "app/shutdown.h"
#include "app/title.h"
#include "commands/dispatch.h"
#include "engine/command_line.h"
#include "engine/controls.h"
#include "engine/display.h"
#include "engine/drawing.h"
#include "engine/files.h"
#include "engine/hooks.h"
#include "engine/joystick.h"
#include "engine/key_editing.h"
#include "engine/music.h"
#include "engine/pacing.h"
#include "engine/random.h"
#include "engine/stacks.h"
#include "engine/temp_folder.h"
#include "gamedata/audio_files.h"
#include "gamedata/game_paths.h"
#include "gamedata/general.h"
#include "gamedata/open_game.h"
#include "gamedata/palettes.h"
#include "gamedata/play_state.h"
#include "gamedata/working_files.h"
#include "menus/screens.h"
#include "platform/process.h"
#include "rules/party.h"
#include "rules/sounds.h"
#include "script/command_call.h"
#include "world/encounters.h"

namespace {

void prepare_working_folders() {
    if (!tempfoldercreate()) {
        platform::print_error_line("Could not create a temporary folder: " + temp_folder);
        platform::exit_process(1);
    }
    playing_folder_in_place = false;
    work_folder = unpacking_folder();
    // The folder is still there on a second round, or after a run that did not clear up, so it is
    // emptied rather than created.
    if (direxists(work_folder))
        cleanworkfolders();
    else
        dircreate(work_folder);
}

void open_devices() {
    joystickprobe();
    draw_page = 1;
    show_page = 0;
    frame_ms = default_frame_ms;
    current_song = no_song;

    builtinmasterpalette(game_palette);
    ui_colors = defaultuicolors;
    fontbuiltincopy(font_array);

    videoopen();
    paletteset(game_palette);
    windowtitleset("V.E.L.DRA.K.E");
    fontselect(font_array);
    keychartablebuild();
    controlsdefault();

    audioopen();
    audioopenagain();
    // The volume must be read before it is set to 0: the title fades up to the saved value, and
    // shutdown restores it.
    saved_music_volume = songvolumeget();
    songvolumeset(0);
}

void show_loading(bool over_chooser) {
    // The chooser's picture is still on the page, so the text gets a box of its own to stand on.
    if (over_chooser)
        boxstyled(4, 3, 312, 14, 0, show_page);
    textcentred("Loading...", 160, 6, ui_colors[ui::heading], show_page);
    pageshow(show_page);
}

void load_game() {
    open_game_data();
    fadescreenout(0, 0, 0);
    needf = 1;
    rpg_version_warning(gen[gen_word::format_version]);
    load_formation_set_rates();
    reset_interpreter();
    // A stack from an earlier game is given up first, so that each game starts with a new one.
    valuestackrelease();
    valuestackcreate();
}

} // namespace

void run_player(const std::vector<std::string>& arguments) {
    connect_layers();
    random_seed_from_timer();
    cmdlineparse(arguments);
    displayrequire();
    enginelibinit();
    temp_folder = tempfoldername();

    const std::string named_game = find_named_game();
    const bool game_named = !named_game.empty();
    for (;;) {
        prepare_working_folders();
        open_devices();
        const std::string game = game_named ? named_game : ask_for_game();
        // Leaving the chooser without a game ends the program, with no fade of the screen.
        if (game.empty())
            leave_program(false);
        set_game_file(game);
        show_loading(!game_named);
        load_game();
        run_game_loop();
        // A quit has already darkened the screen, or is meant to end it at once.
        if (game_named)
            leave_program(quit_request == QuitRequest::none);
        close_game();
    }
}

void connect_layers() {
    engine_hooks.leave_program = leave_program;
    engine_hooks.save_screenshot = save_screenshot;
    engine_hooks.sfxfilename = sfxfilename;
    // Gives a reference, so that the engine can change the game's own setting as well as read it.
    engine_hooks.joystick_calibrated = []() -> int& { return gen[gen_word::joystick_calibrated]; };
    engine_hooks.unfaded_palette = &game_palette;
    ask_hero_name = name_hero_screen;
    command_hook = dispatch_command;
}
