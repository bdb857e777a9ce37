/*
 * Brings the program's globals to the state of a new game by calling its startup steps directly. A
 * built game is first written as an archive and then takes the same path as a file: the engine
 * starts, the data is loaded, palette and colours are set, and the party and its tags are built.
 * The order matters, since the palette number and the start map are read from gen after
 * open_game_data has run.
 */
#include "support/game_fixture.h"

#include "engine/controls.h"
#include "engine/debug_log.h"
#include "engine/display.h"
#include "engine/hooks.h"
#include "engine/key_editing.h"
#include "engine/music.h"
#include "engine/stacks.h"
#include "engine/temp_folder.h"
#include "gamedata/audio_files.h"
#include "gamedata/open_game.h"
#include "gamedata/palettes.h"
#include "gamedata/saved_games.h"
#include "rules/party.h"
#include "rules/sounds.h"
#include "rules/tags.h"
#include "support/files.h"

#include <gtest/gtest.h>

namespace {

void start_engine() {
    temp_folder = tempfoldername();
    ASSERT_TRUE(tempfoldercreate());
    dircreate(unpacking_folder());

    displayoptionset("zoom", 1);
    videoopen();
    fontbuiltincopy(font_array);
    fontselect(font_array);
    keychartablebuild();
    controlsdefault();
    audioopen();
    audioopenagain();
    saved_music_volume = songvolumeget();
    engine_hooks.sfxfilename = sfxfilename;
    valuestackcreate();
}

} // namespace

void open_test_game(const builder::Game& game) {
    const std::string path = scratch_folder() + "game.rpg";
    // A failed write returns here, so no attempt is made to open an archive that is not there.
    ASSERT_TRUE(game.write_archive(path));
    open_test_game_file(path);
}

void open_test_game_file(const std::string& path) {
    start_engine();
    set_game_file(path);
    open_game_data();
    drop_opening_log_line();

    use_master_palette(gen[gen_word::master_palette]);
    paletteset(game_palette);
    screen_faded_in = true;
    textcolours(ui_colors[ui::heading], 0);

    newgamesetup();
    current_map = gen[gen_word::start_map];
    add_hero(1, 0);
    build_tag_caches();
    update_automatic_tags();
}

// The log is read whole, removed, and written again line by line through debuglogwrite, so the
// other lines survive in their order. A log without an opening line keeps its content.
void drop_opening_log_line() {
    const std::vector<std::string> lines = log_lines();
    clear_log();
    for (const std::string& line : lines)
        if (!line.starts_with("Playing game "))
            debuglogwrite(line);
}
