// The names of things, read from the game's lumps. A negative number gives an empty name.
#pragma once

#include <optional>
#include <string>

std::string itemname(int item);
std::string attackname(int attack);
std::string mapname(int map);
std::string songname(int song, bool with_number); // -1 gives "-none-"
std::string tagname(int condition);

constexpr int tag_name_length = 20;
constexpr int audio_name_length = 30;

// The name in a record of "songdata.bin" or "sfxdata.bin".
std::string audio_name(const std::string& file, int record_bytes, int number, bool with_number);

// A name in the form of the maps': a length byte, then the characters.
constexpr int byte_counted_record_bytes = 80;
std::string byte_counted_name(const std::string& file, int number, int max_length);

// From here up, the number of a script to run stands for a record of a trigger table.
constexpr int first_trigger = 16384;

struct TriggerLookupRecord {
    int script = 0; // 0: it was not imported into the game
    std::string name;
};
// Nothing for a script's own id, or for a trigger that the table lacks.
std::optional<TriggerLookupRecord> look_up_trigger(int trigger, int table);

// The name of a script or of a trigger of that table (0: `id` is a script's own).
std::string scriptdisplayname(int id, int trigger_table);
// Forgets the names looked up so far; called when another game is opened.
void clear_script_name_cache();
