/*
 * Picks a name for the temporary folder and creates it, trying new names while creation fails. The
 * wanted name lives in temp_folder, and created_folder remembers the one this run really made.
 * tempfoldername only proposes a name, without touching either.
 */
#include "engine/temp_folder.h"

#include "engine/debug_log.h"
#include "engine/paths.h"
#include "engine/random.h"
#include "engine/text.h"
#include "platform/clock.h"
#include "platform/file_system.h"
#include "platform/process.h"

#include <array>
#include <cstdio>

namespace {

constexpr int max_names_tried = 100;

std::string created_folder;

std::string writable_base() {
    using platform::environment_variable;
    for (const std::string& folder :
         {environment_variable("TEMP"), environment_variable("TMP"), environment_variable("TMPDIR"),
          std::string("/tmp"), programfolder(), std::string("/")}) {
        // The order of the list is the order of preference, with unset variables passed over.
        if (!folder.empty() && platform::folder_is_writable(folder))
            return pathasfolder(folder);
    }
    debuglogwrite("Unable to find any writable temp dir");
    return "/";
}

std::string time_stamp() {
    const platform::LocalTime now = platform::local_time();
    // Six ints of up to 11 characters and the final zero take 67 bytes, so the stamp always fits.
    std::array<char, 72> stamp{};
    std::snprintf(stamp.data(), stamp.size(), "%04d%02d%02d%02d%02d%02d", now.year, now.month,
                  now.day, now.hour, now.minute, now.second);
    return stamp.data();
}

std::string name_inside(const std::string& base) {
    // The random number tells apart names made within the same second.
    return concat(base, "veldrake", time_stamp(), ".", random_below(1000), ".tmp/");
}

} // namespace

std::string tempfoldername() {
    return name_inside(writable_base());
}

bool tempfoldercreate() {
    // A matching name is not enough: the folder may have gone since, and is then made again.
    if (temp_folder == created_folder && platform::is_own_folder(temp_folder))
        return true;
    std::string base;
    for (int tried = 0; tried < max_names_tried; ++tried) {
        // The first try uses temp_folder as it stands. The base is looked up only after a failure,
        // then kept for the remaining tries.
        if (platform::make_private_folder(temp_folder)) {
            created_folder = temp_folder;
            return true;
        }
        if (base.empty())
            base = writable_base();
        temp_folder = name_inside(base);
    }
    return false;
}
