/*
 * Looks for a numbered song or effect under each known extension and takes the first file that
 * exists. The order of a list is therefore its precedence: a song present as both ".mid" and
 * ".ogg" plays the ".mid".
 */
#include "gamedata/audio_files.h"

#include "engine/files.h"
#include "engine/music.h"
#include "engine/text.h"
#include "gamedata/game_paths.h"

#include <initializer_list>

namespace {

std::string first_existing(const std::string& stem, std::initializer_list<const char*> extensions) {
    for (const char* extension : extensions)
        if (const std::string file = work_lump(stem + extension); fileexists(file))
            return file;
    return {};
}

} // namespace

void playsongfile(int song) {
    std::string file = first_existing(
        concat("song", song), {".mid", ".mp3", ".ogg", ".mod", ".xm", ".s3m", ".it", ".bam"});
    if (file.empty())
        file = game_lump(concat('.', song)); // as the oldest games keep it
    // The fallback name has not been tested yet, unlike one from first_existing.
    if (fileexists(file))
        songplay(file);
}

std::string sfxfilename(int effect) {
    return first_existing(concat("sfx", effect), {".ogg", ".mp3", ".wav"});
}
