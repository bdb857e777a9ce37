/*
 * Saves the page on show as a BMP named after the game, with the first free number from 0000 up.
 * Once 0000 to 9998 are taken, 9999 is used whether or not it exists.
 */
#include "app/screenshot.h"

#include "engine/bmp.h"
#include "engine/files.h"
#include "engine/pages.h"
#include "engine/paths.h"
#include "engine/records.h"
#include "engine/text.h"
#include "gamedata/game_paths.h"
#include "gamedata/palettes.h"

namespace {

// Must keep to four digits: the length of the padding is unsigned and would wrap round at five.
constexpr int last_screenshot = 9999;

// Counted from 1: the second bytes of the header's two counts of colours.
constexpr int colours_used_position = 48;
constexpr int important_colours_position = 52;

std::string screenshot_file(int number) {
    // Number 7 becomes 0007.
    const std::string digits = numbertextplain(number);
    return concat(pathnoextension(game_file), std::string(4 - digits.size(), '0'), digits, ".bmp");
}

} // namespace

void save_screenshot() {
    int number = 0;
    while (number < last_screenshot && fileexists(screenshot_file(number)))
        ++number;
    const std::string path = screenshot_file(number);
    pagesavebmp(path, show_page, game_palette);
    // After a failed save there is no header to change.
    if (!fileexists(path))
        return;

    // A count of 0 also means "all 256".
    File file(path, FileMode::update);
    filewrite8(file, colours_used_position, 0);
    filewrite8(file, important_colours_position, 0);
}
