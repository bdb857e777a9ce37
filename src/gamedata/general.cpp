#include "gamedata/general.h"

#include "engine/error_box.h"
#include "engine/records.h"
#include "gamedata/game_paths.h"

namespace {

// The words run to the end of the lump, whatever length its header gives.
bool read_general_data() {
    return wordsload(game_lump(".gen"), bsave_header_bytes, gen);
}

} // namespace

void load_general_data() {
    if (!read_general_data())
        errorbox("general data missing from " + game_base_path);
}

void reload_general_data() {
    if (!read_general_data())
        errorbox("General data is missing from " + game_base_path);
}
