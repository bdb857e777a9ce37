// Where the open game lies, and the names of its lumps.
#pragma once

#include <string>
#include <string_view>

inline std::string game_file;      // the archive or the game folder being played
inline std::string work_folder;    // where its lumps lie, without a separator at the end
inline std::string game_base_path; // work_folder, a separator and the game's base name
inline std::string save_file;
inline bool playing_folder_in_place = false; // work_folder is the user's, not ours to empty

// These find a lump whatever the letter case of its file.
std::string game_lump(std::string_view extension); // of the game's own family, as in ".dt0"
std::string work_lump(std::string_view name);      // without the base name, as in "attack.bin"

// The lumps that every map has.
namespace map_lump {
constexpr std::string_view tiles = "t";
constexpr std::string_view passability = "p";
constexpr std::string_view foes = "e";
constexpr std::string_view npc_placements = "l";
constexpr std::string_view npc_definitions = "n";
constexpr std::string_view door_links = "d";
} // namespace map_lump

std::string mapfilename(int map, std::string_view extension);

// Sets game_base_path from "archinym.lmp" or else the game's file name, and the window's title.
void set_game_prefix();

std::string longgamename(const std::string& fallback);

// What the author says about the game: two records of 40 bytes, each a packed text.
constexpr const char* game_captions_lump = "browse.txt";
struct GameCaptions {
    std::string long_name;
    std::string description;
};
GameCaptions read_game_captions(const std::string& file); // empty when it is missing
