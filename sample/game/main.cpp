// Makes the sample game. Usage: make_sample SOURCE_FOLDER GAME_FILE
#include "game/art.h"
#include "game/sample.h"
#include "game/text_file.h"

#include <cstdlib>
#include <iostream>

namespace sample {

// This does not return, so callers go on as if their check had passed. pitch_of, for one, uses the
// note straight after it.
void fail(const std::string& message) {
    std::cerr << "make_sample: " << message << '\n';
    std::exit(EXIT_FAILURE);
}

namespace {

void make_game() {
    game.base_name = "sample";
    game.long_name = "The Borrowed Light";
    game.description = "Someone has run off with the lamp.";
    game.set_option(Option::no_title_screen, false);
    game.set_option(Option::no_load_menu, false);
    game.set_option(Option::caterpillar_party);
    game.set_option(Option::battle_waits_in_all_menus);

    // The art is loaded first, because the later steps look pictures up by name.
    load_art();
    add_music();
    add_sounds();
    add_backdrops();
    add_attacks();
    add_party();
    add_enemies();
    add_village();
    add_houses();
    add_meadow();
    add_cave();
    add_story();
    add_interface();
}

} // namespace
} // namespace sample

int main(int argc, char** argv) {
    if (argc != 3)
        sample::fail("give the source folder and the game file");
    // The folder must be set before make_game, whose steps read the source files. The program ends
    // with a zero exit code only if the archive was written.
    sample::source_folder = argv[1];
    sample::make_game();
    if (!sample::game.write_archive(argv[2]))
        sample::fail(std::string("cannot write ") + argv[2]);
}
