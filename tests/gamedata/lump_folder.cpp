/*
 * Gives lump tests a small game folder and the means to make and check its files. The fixture
 * points the game's paths there before a test body runs. The helpers build lists of words, put a
 * BSAVE header in front of them and take it off again.
 */
#include "gamedata/lump_folder.h"

#include "engine/temp_folder.h"
#include "gamedata/game_paths.h"
#include "gamedata/open_game.h"
#include "support/files.h"

#include <filesystem>

LumpFolder::LumpFolder() {
    temp_folder = scratch_folder() + "temp/";
    dircreate(temp_folder);
    write_text("g/archinym.lmp", "demo\r\n");
    set_game_file("g");
    game_base_path = "g/demo";
}

std::vector<int> words_with(int count, const WordRuns& runs) {
    std::vector<int> words(count);
    for (const auto& [first, run] : runs)
        std::copy(run.begin(), run.end(), words.begin() + first);
    return words;
}

std::vector<int> slice(const std::vector<int>& words, int first, int count) {
    // A slice that runs past the end is empty, not shorter.
    if (first + count > std::ssize(words))
        return {};
    return {words.begin() + first, words.begin() + first + count};
}

Bytes bsave(const std::vector<int>& words) {
    const int length = 2 * static_cast<int>(words.size());
    return joined({{0xFD}, word_bytes({0x9999, 0, length}), word_bytes(words)});
}

std::vector<int> read_bsave(const std::string& path) {
    const Bytes bytes = read_bytes(path);
    std::vector<int> words;
    // The header is one byte and three words, so data starts at 7. The cast restores signs: 0xFFFF
    // becomes -1.
    for (std::size_t at = 7; at + 1 < bytes.size(); at += 2)
        words.push_back(static_cast<std::int16_t>(bytes[at] | bytes[at + 1] << 8));
    return words;
}

std::map<std::string, Bytes> folder_contents(const std::string& folder) {
    std::map<std::string, Bytes> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.is_regular_file())
            files[entry.path().filename()] = read_bytes(entry.path());
    return files;
}
