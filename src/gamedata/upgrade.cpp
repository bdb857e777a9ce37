/*
 * Brings the lumps of an older game up to the current formats when it is opened. rpgfix first
 * checks that the game may be changed, then raises the format version and runs the steps in a
 * fixed order, saving the general data after each. Most steps test for the lump they would create
 * and do nothing if it is there, so an upgrade that stopped halfway can go on the next time. The
 * steps share gen, and the first failure ends the run.
 */
#include "gamedata/upgrade.h"

#include "engine/command_line.h"
#include "engine/lumps.h"
#include "engine/paths.h"
#include "engine/records.h"
#include "engine/temp_folder.h"
#include "engine/text.h"
#include "gamedata/enemies.h"
#include "gamedata/game_paths.h"
#include "gamedata/general.h"
#include "gamedata/lump_bytes.h"
#include "gamedata/menu_records.h"
#include "gamedata/names.h"
#include "gamedata/palettes.h"
#include "gamedata/passcode.h"
#include "gamedata/record_sizes.h"
#include "gamedata/record_text.h"
#include "gamedata/upgrade_steps.h"
#include "platform/file_system.h"

#include <algorithm>

namespace {

constexpr int old_song_count = 100;

// Without its version word a game passes for the oldest kind, whose steps overwrite good data.
// That does no harm to an unpacked copy, but a game folder has no other.
bool version_is_unknown() {
    // The file must reach past the version word; the + 1 is for that word itself, since words
    // count from 0.
    return filelength(game_lump(".gen")) < bsave_header_bytes + 2 * (gen_word::format_version + 1);
}

bool may_upgrade() {
    if (playing_folder_in_place && version_is_unknown()) {
        upgradenote("general data damaged");
        return false;
    }
    // Replacing the general data with what is in memory doubles as a trial write: if it fails, no
    // step is started.
    if (!platform::folder_is_writable(work_folder + '/') ||
        !replace_lump(game_lump(".gen"), general_data_lump())) {
        upgradenote(work_folder + " not writable");
        return false;
    }
    return true;
}

bool add_archinym() {
    const std::string file = work_lump("archinym.lmp");
    if (fileexists(file))
        return true;
    upgradenote("generate default archinym.lmp");
    return filewritelines(file, {pathfilename(game_base_path), shortversiontext() + " (previous)"});
}

// Tries the name as it stands, then in the program's folder. An empty result means that neither
// exists.
std::string supportfilepath(const std::string& name) {
    for (const std::string& path : {name, programfolder() + name})
        if (fileexists(path))
            return path;
    return {};
}

bool add_vehicles() {
    if (fileexists(game_lump(".veh")))
        return true;
    upgradenote("add vehicle data");
    const std::string archive = supportfilepath("veldrake.new");
    // No archive is no failure: the game goes on without vehicle data, and the later steps still
    // run.
    if (archive.empty())
        return true;
    const std::string lump = "veldrake.veh";
    lumpextract(archive, lump, temp_folder);
    const std::optional<Bytes> vehicles = read_whole_lump(temp_folder + lump);
    filedeleteifexists(temp_folder + lump);
    gen[gen_word::last_vehicle] = 2;
    return !vehicles || update_lump(game_lump(".veh"), *vehicles);
}

// Writes the sizes back as stored, not as current, so that enlarge_records can still tell which
// records are too short. It therefore has to run before that step.
bool record_every_size() {
    for (int id = 0; id < binsize_count; ++id) {
        const auto lump = static_cast<Binsize>(id);
        if (!binsizewrite(lump, binsizestored(lump)))
            return false;
    }
    return true;
}

// The enemies' words between their name and their picture had other uses until this lump came.
bool add_attack_extensions() {
    const std::string file = work_lump("attack.bin");
    if (fileexists(file))
        return true;
    upgradenote("Init extended attack data...");
    upgradenote("Re-init recycled enemy data...");
    const int record_bytes = binsizecurrent(Binsize::attack_extension);
    // A last attack of 4 means five records; a negative one gives an empty lump instead of a
    // negative size.
    const int attack_count = maxvalue(gen[gen_word::last_attack] + 1, 0);
    // The file is written last because its presence marks the step as done. If an earlier part
    // fails, the whole step is repeated next time.
    return clear_record_words(game_lump(".dt1"), enemy_record_bytes, gen[gen_word::last_enemy],
                              enemy_word::steal_limit, enemy_word::picture - 1) &&
           binsizewrite(Binsize::attack_extension, record_bytes) &&
           update_lump(file, Bytes(attack_count * record_bytes));
}

// ".sng" is text: names between line ends or commas.
std::vector<std::string> old_song_names() {
    std::vector<std::string> names;
    for (const std::string& line : filereadlines(game_lump(".sng"), old_song_count)) {
        // Each line begins a new name and each comma another, so "a,b" gives two, and an empty
        // line still takes up a number.
        names.emplace_back();
        for (const char character : line) {
            if (character == ',')
                names.emplace_back();
            else
                names.back() += character;
        }
    }
    // Callers index by song number, so the list is brought to exactly 100, with empty names at the
    // end or extra ones dropped.
    names.resize(old_song_count);
    return names;
}

// Goes down from song 99 to the first that has a name or a file in either format. If none above 0
// has one, last_song keeps its value.
void find_last_song(const std::vector<std::string>& names) {
    for (int song = old_song_count - 1; song > 0; --song) {
        if (!names[song].empty() || fileexists(game_lump(concat('.', song))) ||
            fileexists(work_lump(concat("song", song, ".mid")))) {
            gen[gen_word::last_song] = song;
            return;
        }
    }
}

bool add_song_names() {
    const std::string file = work_lump("songdata.bin");
    if (fileexists(file))
        return true;
    upgradenote("Upgrading Song Name format...");
    std::vector<std::string> names = old_song_names();
    find_last_song(names);
    // Must follow find_last_song, which may just have changed the last number.
    names.resize(maxvalue(gen[gen_word::last_song] + 1, 0));

    const int record_bytes = binsizecurrent(Binsize::song_data);
    // Records are counted in bytes but filled as words, hence the halves here and in the position
    // below.
    std::vector<int> words(names.size() * record_bytes / 2);
    for (int song = 0; song < std::ssize(names); ++song)
        writepackedtext(names[song].substr(0, audio_name_length), words, song * record_bytes / 2,
                        audio_name_length);
    return binsizewrite(Binsize::song_data, record_bytes) &&
           update_lump(file, bytes_of_words(words));
}

bool add_master_palettes() {
    const std::string file = work_lump("palettes.bin");
    if (fileexists(file))
        return true;
    upgradenote("Upgrading Master Palette format...");
    Palette palette; // stays the built-in one if the game has none at all
    // The built-in colours go in first, so that they remain if the load below finds nothing.
    builtinmasterpalette(palette);
    loadmasterpalette(palette, 0);
    return update_lump(file, master_palette_lump(palette));
}

bool widen_records(const std::string& file, int old_bytes, int new_bytes) {
    std::optional<Bytes> old = read_whole_lump(file);
    // A missing file has nothing to widen and counts as success; one that exists but cannot be
    // read is a failure.
    if (!old)
        return !fileexists(file);
    // Rounds to the nearest whole record. With 80-byte records, 230 bytes give 2.875, so 3, and
    // the resize below fills the last one up with zeros; 200 bytes give 2.5, so 2, and the rest is
    // cut.
    const int count = round_even(1.0L * old->size() / old_bytes);
    if (record_offset(count, new_bytes) > max_upgraded_lump_bytes)
        return false;

    old->resize(count * old_bytes);
    // Starts as zeros, so the bytes added to each record are 0.
    Bytes widened(count * new_bytes);
    for (int record = 0; record < count; ++record)
        std::copy_n(&(*old)[record * old_bytes], old_bytes, &widened[record * new_bytes]);
    return update_lump(file, widened);
}

bool resizerecords(const std::string& file, Binsize lump) {
    const int stored = binsizestored(lump);
    const int current = binsizecurrent(lump);
    // Records longer than the current size are left alone as well.
    if (stored >= current)
        return true;
    upgradenote(concat(pathfilename(file), " record size = ", current));
    // A stored size of 0 leaves nothing to convert from, so only the size is recorded. Otherwise
    // the size is written after the records, and stays old if widening them fails.
    return (stored == 0 || widen_records(file, stored, current)) && binsizewrite(lump, current);
}

bool enlarge_records() {
    return resizerecords(work_lump("attack.bin"), Binsize::attack_extension) &&
           resizerecords(game_lump(".stf"), Binsize::shop_stock) &&
           resizerecords(work_lump("songdata.bin"), Binsize::song_data) &&
           resizerecords(work_lump("sfxdata.bin"), Binsize::sfx_data) &&
           resizerecords(game_lump(".map"), Binsize::map_general) &&
           resizerecords(menus_file(), Binsize::menus) &&
           resizerecords(menu_items_file(), Binsize::menu_items);
}

bool add_main_menu() {
    if (fileexists(menu_items_file()))
        return true;
    upgradenote("Creating default menu file...");
    Menu menu;
    fill_default_main_menu(menu);
    if (savemenu(menu, main_menu_id))
        return true;
    filedeleteifexists(menu_items_file()); // half a menu would be taken for the author's
    return false;
}

bool add_ui_colours() {
    const std::string file = work_lump("uicolors.bin");
    // Comes first so that the records counted below already have their current size.
    if (!resizerecords(file, Binsize::ui_colours))
        return false;
    // A reference into gen: a negative number corrected to 0 here is saved after the step.
    int& last = gen[gen_word::last_master_palette];
    last = maxvalue(last, 0);
    const int record_bytes = binsizestored(Binsize::ui_colours);
    // Whole records only. With one present and a last palette of 2, numbers 1 and 2 are added
    // below.
    const std::int64_t present = filelength(file) / record_bytes;
    if (present > last)
        return true;

    upgradenote("Adding default UI colors...");
    if (record_offset(last + 1, record_bytes) > max_upgraded_lump_bytes)
        return false;
    Bytes lump = read_bytes(file, 0, present * record_bytes);
    Bytes record = bytes_of_words(legacyuicolors);
    // Cuts the default colours or fills them up with zeros to fit one record.
    record.resize(record_bytes);
    for (std::int64_t number = present; number <= last; ++number)
        lump.insert(lump.end(), record.begin(), record.end());
    return update_lump(file, lump);
}

// Gives the conversion the form of a step; it has no failure to report.
bool convert_passcode() {
    pad_scattered_passcode();
    return true;
}

bool run_upgrade_steps(Font& font) {
    // The order matters: record sizes are written before records are enlarged, and the lumps that
    // enlarge_records works on are created before it.
    constexpr std::array steps{add_archinym,          add_vehicles,        record_every_size,
                               add_attack_extensions, add_song_names,      add_master_palettes,
                               enlarge_records,       add_main_menu,       add_ui_colours,
                               convert_passcode,      apply_one_time_fixes};
    // all_of runs the steps from first to last and stops at the first that fails or cannot be
    // saved. Nothing runs unless the format version was raised first.
    return upgrade_format_version(font) && std::all_of(steps.begin(), steps.end(), [](auto step) {
               return step() && save_general_data();
           });
}

} // namespace

void rpgfix(Font& font) {
    // Needed before may_upgrade, which already writes a note when it refuses.
    begin_upgrade_notes();
    if (!may_upgrade()) {
        upgradenote("Making no attempt to upgrade");
    } else if (!run_upgrade_steps(font)) {
        upgradenote("A lump could not be upgraded");
        load_general_data(); // as it was after the last step that succeeded
    }
}
