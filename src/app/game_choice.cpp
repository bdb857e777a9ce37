/*
 * Finds the game to play from the command line, or else from a game file beside the program that
 * shares its name; the file chooser is a separate way in. Both routes give a path, or an empty
 * text when there is no game. A folder counts if it holds archinym.lmp, and a file if it exists
 * and ends in .rpg in either letter case.
 */
#include "app/game_choice.h"

#include "chooser/chooser.h"
#include "engine/command_line.h"
#include "engine/debug_log.h"
#include "engine/files.h"
#include "engine/paths.h"
#include "engine/temp_folder.h"
#include "engine/text.h"
#include "platform/process.h"

namespace {

std::string absolute_path(const std::string& argument) {
    return argument.starts_with('/') ? argument
                                     : pathasfolder(platform::current_folder()) + argument;
}

void report_no_game(const std::string& argument) {
    const std::string message = "Not a game file or a game folder: " + argument;
    platform::print_error_line(message);
    debuglogwrite(message);
}

std::string game_on_command_line() {
    for (int number = 1; number <= cmdlineargcount(); ++number) {
        std::string path = absolute_path(cmdlinearg(number));
        const bool is_folder = direxists(path);
        if (is_folder ? fileexists(pathanycase(pathasfolder(path) + "archinym.lmp"))
                      : lowercase(path).ends_with(".rpg") && fileexists(path))
            return path;
        report_no_game(cmdlinearg(number));
        // A folder that is no game ends the search, while a bad file lets the next argument be
        // tried.
        if (is_folder)
            break;
    }
    return "";
}

std::string game_named_like_program() {
    const std::string program_file_stem = pathnoextension(pathfilename(platform::program_path()));
    const std::string path = pathanycase(programfolder() + program_file_stem + ".rpg");
    // A program file called game, in whatever case, is not matched with a game.rpg beside it.
    return lowercase(program_file_stem) != "game" && fileexists(path) ? path : "";
}

} // namespace

std::string find_named_game() {
    const std::string path = game_on_command_line();
    return path.empty() ? game_named_like_program() : path;
}

std::string ask_for_game() {
    std::string where_it_was_left;
    return file_chooser(ChooserKind::game, where_it_was_left, "*.rpg", temp_folder, 1);
}
