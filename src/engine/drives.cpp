/*
 * Lists the drive roots and answers questions about them, asking the platform anew on each call
 * instead of keeping a list.
 */
#include "engine/drives.h"

#include "engine/files.h"
#include "engine/paths.h"
#include "platform/file_system.h"

#include <algorithm>

std::vector<std::string> driveroots() {
    std::vector<std::string> roots = {"/"};
    for (const std::string& volume : platform::removable_volumes())
        roots.push_back(pathasfolder(volume));
    return roots;
}

std::string drivevolumelabel(const std::string& root) {
    return drivemediaready(root) ? pathfilename(pathdirectory(pathasfolder(root))) : "<not ready>";
}

bool driveremovable(const std::string& root) {
    const std::vector<std::string> roots = driveroots();
    // The search starts after "/", so that never counts as removable. The root may be given
    // without its final separator.
    return std::find(roots.begin() + 1, roots.end(), pathasfolder(root)) != roots.end();
}

bool drivemediaready(const std::string& root) {
    return direxists(root);
}
