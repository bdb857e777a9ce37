/*
 * Shows the progress of the upgrade and gives its steps a common way to read, change and replace
 * lumps. A record edit reads the whole lump into memory, changes it there as words and hands it to
 * update_lump, which writes only if bytes differ; gen is saved by the same route. The row and the
 * heading flag are shared by all notes, so begin_upgrade_notes must come before the first note of
 * each new upgrade.
 */
#include "gamedata/upgrade_steps.h"

#include "engine/debug_log.h"
#include "engine/pages.h"
#include "engine/ui_colors.h"
#include "engine/video.h"
#include "gamedata/game_paths.h"
#include "gamedata/general.h"
#include "gamedata/lump_bytes.h"

#include <algorithm>

namespace {

constexpr int general_lump_bytes = 1000;

int upgrade_line = 0;
bool heading_noted = false;

void upgradeprint(const std::string& text) {
    if (upgrade_line == 0)
        pageclear(show_page);
    textcolours(ui_colors[ui::normal], 0);
    textdraw(text, 0, character_height * upgrade_line, show_page);
    pageshow(show_page);
    // After the last row that fits, this returns to 0, and the next note clears the page before it
    // is drawn.
    upgrade_line = (upgrade_line + 1) % (page_height / character_height);
}

} // namespace

void begin_upgrade_notes() {
    upgrade_line = 0;
    heading_noted = false;
}

void upgradenote(const std::string& text) {
    if (!heading_noted) {
        // Set before the nested call, which would otherwise call itself without end.
        heading_noted = true;
        upgradenote("Auto-Updating obsolete RPG file");
    }
    debuglogwrite("rpgfix:" + text);
    upgradeprint(text);
}

std::optional<Bytes> read_whole_lump(const std::string& file) {
    if (filelength(file) > max_upgraded_lump_bytes)
        return std::nullopt;
    return filereadall(file, max_upgraded_lump_bytes);
}

bool update_lump(const std::string& file, const Bytes& bytes) {
    // A lump that could not be read compares unequal to any bytes, even to none, and so is
    // replaced.
    return read_whole_lump(file) == bytes || replace_lump(file, bytes);
}

Bytes general_data_lump() {
    Bytes data = bytes_of_words(gen);
    data.resize(general_lump_bytes);
    return with_bsave_header(data);
}

bool save_general_data() {
    return update_lump(game_lump(".gen"), general_data_lump());
}

bool edit_records(const std::string& file, int record_bytes, int last,
                  const std::function<void(std::span<int>)>& edit) {
    std::optional<Bytes> lump = read_whole_lump(file);
    // A missing lump has nothing to edit and counts as success; one that exists but could not be
    // read is a failure.
    if (!lump)
        return !fileexists(file);

    const std::size_t length = lump->size();
    std::size_t new_length = length; // a last record that is cut short is completed if it changes
    // The spare record of zeros lets the last one be edited whole. With records of 80 bytes and a
    // lump of 200, the third has 40 bytes of its own and 40 zeros; the lump grows to 240 if that
    // record changes and stays at 200 if not.
    lump->resize(length + record_bytes);
    // Counting down from last admits last + 1 records: 2 gives records 0, 1 and 2, and -1 gives
    // none.
    for (std::size_t start = 0; start < length && last-- >= 0; start += record_bytes) {
        const auto record = std::span(*lump).subspan(start, record_bytes);
        std::vector<int> words = words_of_bytes(record);
        edit(words);
        const Bytes edited = bytes_of_words(words);
        if (std::equal(edited.begin(), edited.end(), record.begin()))
            continue;
        std::copy(edited.begin(), edited.end(), record.begin());
        new_length = std::max(length, start + record_bytes);
    }
    lump->resize(new_length);
    return update_lump(file, *lump);
}

bool clear_record_words(const std::string& file, int record_bytes, int last, int first_word,
                        int last_word) {
    return edit_records(file, record_bytes, last, [=](std::span<int> words) {
        std::fill(words.begin() + first_word, words.begin() + last_word + 1, 0);
    });
}

// A damaged gen can claim thousands of maps, and a game may leave numbers unused below its last
// map; the walk ends at the last map whose lump is there.
bool for_each_map_lump(std::string_view extension,
                       const std::function<bool(int map, const std::string& file)>& step) {
    // Stays -1 if no map has the lump, and then no step is called. With lumps for maps 0, 1 and 3,
    // the step is called for 0 to 3, so it must cope with the missing lump of map 2.
    int last = -1;
    for (int map = 0; map <= gen[gen_word::last_map]; ++map) {
        if (fileexists(mapfilename(map, extension)))
            last = map;
    }
    for (int map = 0; map <= last; ++map) {
        if (!step(map, mapfilename(map, extension)))
            return false;
    }
    return true;
}
