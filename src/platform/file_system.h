// Folders and the names in them.
#pragma once

#include <string>
#include <vector>

namespace platform {

enum class EntryKind {
    missing,
    file,
    folder,
    other, // a pipe or a device, or something that cannot be looked at
};

// A link counts as what it leads to.
EntryKind entry_kind(const std::string& path);

// The absolute path with every link followed, also when the last one leads to nothing yet.
std::string real_path(const std::string& path);

// Sorted, without "." and "..". A folder that cannot be read is empty.
std::vector<std::string> folder_names(const std::string& folder);

// Both fail when the name is taken by anything, even a link.
bool make_folder(const std::string& path);
bool make_private_folder(const std::string& path);
// A folder, not a link to one, that belongs to this user.
bool is_own_folder(const std::string& path);

// Tries it with a private file of a fresh name, so it is safe in a folder shared with others.
bool folder_is_writable(const std::string& folder);

bool remove_file(const std::string& path);   // of a link, the link itself
bool remove_folder(const std::string& path); // only an empty one

// In one step: the new name never stands for anything but the old file or the new.
bool rename_file(const std::string& from, const std::string& to);
// Brings a folder's changed names to the disk. False only when the disk fails.
bool sync_folder(const std::string& folder);

// The folders at which removable volumes are mounted.
std::vector<std::string> removable_volumes();

} // namespace platform
