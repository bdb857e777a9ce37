/*
 * Asks the system about paths and changes the names in folders, and reports a failure through the
 * return value instead of an exception. Nothing is kept between calls, so an answer holds only for
 * the moment at which it was given. folder_is_writable cleans up through remove_file; the other
 * functions do not call one another.
 */
#include "platform/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <mntent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace platform {

namespace {

constexpr int max_links_followed = 40;

} // namespace

EntryKind entry_kind(const std::string& path) {
    struct stat status {};
    // ENOTDIR means that a part of the path before the name is no folder, so nothing can exist
    // there. A lookup refused for want of permission gives other.
    if (stat(path.c_str(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? EntryKind::missing : EntryKind::other;
    if (S_ISREG(status.st_mode))
        return EntryKind::file;
    return S_ISDIR(status.st_mode) ? EntryKind::folder : EntryKind::other;
}

std::string real_path(const std::string& path) {
    std::error_code error;
    std::filesystem::path followed = std::filesystem::absolute(path, error);
    if (error)
        return path;
    // weakly_canonical would leave a last link with a missing target unfollowed, so links are
    // followed by hand first. The loop ends at the first path that is no link, and the limit ends
    // it for links that lead in a circle.
    for (int links = 0; links < max_links_followed; ++links) {
        const auto target = std::filesystem::read_symlink(followed, error);
        if (error)
            break;
        // An absolute target replaces the whole path; a relative one counts from the link's
        // folder, so /a/b leading to ../c gives /a/../c.
        followed = followed.parent_path() / target;
    }
    const auto canonical = std::filesystem::weakly_canonical(followed, error);
    return error ? followed : canonical;
}

std::vector<std::string> folder_names(const std::string& folder) {
    std::vector<std::string> names;
    DIR* listing = opendir(folder.empty() ? "." : folder.c_str());
    if (!listing)
        return names;
    while (const dirent* entry = readdir(listing)) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    closedir(listing);
    std::sort(names.begin(), names.end());
    return names;
}

bool make_folder(const std::string& path) {
    return mkdir(path.c_str(), 0777) == 0;
}

bool make_private_folder(const std::string& path) {
    return mkdir(path.c_str(), 0700) == 0;
}

bool is_own_folder(const std::string& path) {
    // With a separator at the end, lstat would follow a link after all.
    const std::string name = path.substr(0, path.find_last_not_of('/') + 1);
    struct stat status {};
    return lstat(name.c_str(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == geteuid();
}

bool folder_is_writable(const std::string& folder) {
    std::string probe = folder + "/writetest.XXXXXX.tmp";
    // Writes the real name over the X's, so remove_file gets the right one. The size counts the
    // closing zero, hence 5 - 1 = 4 characters of suffix.
    const int descriptor = mkstemps(probe.data(), sizeof ".tmp" - 1);
    if (descriptor < 0)
        return false;
    close(descriptor);
    remove_file(probe);
    return true;
}

bool remove_file(const std::string& path) {
    return unlink(path.c_str()) == 0;
}

bool remove_folder(const std::string& path) {
    return rmdir(path.c_str()) == 0;
}

bool rename_file(const std::string& from, const std::string& to) {
    return std::rename(from.c_str(), to.c_str()) == 0;
}

bool sync_folder(const std::string& folder) {
    // A folder may be writable without being readable, and some file systems cannot sync one.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return errno == EACCES;
    // errno is looked at before close, which could change it.
    const bool synced = fsync(descriptor) == 0 || errno == EINVAL || errno == ENOTSUP;
    close(descriptor);
    return synced;
}

std::vector<std::string> removable_volumes() {
    std::vector<std::string> volumes;
    FILE* mounts = setmntent("/proc/self/mounts", "re");
    if (!mounts)
        return volumes;
    // Desktops mount removable media, and nothing else, in one of two places.
    while (const mntent* mount = getmntent(mounts)) {
        const std::string folder = mount->mnt_dir;
        const bool removable = folder.starts_with("/media/") || folder.starts_with("/run/media/");
        if (removable && std::find(volumes.begin(), volumes.end(), folder) == volumes.end())
            volumes.push_back(folder);
    }
    endmntent(mounts);
    return volumes;
}

} // namespace platform
