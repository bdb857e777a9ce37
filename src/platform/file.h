// An open file. Only regular files open, so a pipe or a device never blocks the program.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

enum class FileMode {
    read,
    update,  // read and write; created when missing, contents kept
    replace, // read and write; created when missing, emptied otherwise
    modify,  // read and write; must exist
    append,  // every write goes to the end; created when missing
    create,  // read and write; fails when the name is taken by anything, even a link
};

// Closes itself. A file that failed to open is false, has size 0, reads zeros and writes nothing.
class File {
public:
    File() = default;
    File(const std::string& path, FileMode mode);
    File(File&& other) noexcept;
    File& operator=(File&& other) noexcept;
    ~File();

    explicit operator bool() const {
        return descriptor_ >= 0;
    }
    // The system's error number when opening failed.
    int error() const {
        return error_;
    }
    // Opening failed only because there is no regular file of that name.
    bool missing() const;
    std::int64_t size() const; // -1 when an open file cannot be asked

    // Offsets count from 0. Reading and writing advance the position.
    std::int64_t position() const {
        return position_;
    }
    void seek(std::int64_t offset) {
        position_ = offset;
    }

    // Returns how many bytes came from the file; the rest, past its end or at a negative
    // position, are set to 0.
    std::int64_t read(std::span<std::uint8_t> bytes);
    // False unless every byte was written.
    bool write(std::span<const std::uint8_t> bytes);
    // Writes the source's next `count` bytes. False unless all were read and written.
    bool copy_from(File& source, std::int64_t count);
    // Returns when everything written has reached the disk.
    bool sync();

    // Nobody has permission to write, whatever this user's privileges would allow.
    bool marked_read_only() const;
    // Takes the other file's owner and permissions, as far as the file system allows.
    void take_permissions_of(const File& other);

private:
    int descriptor_ = -1;
    int error_ = 0;
    std::int64_t position_ = 0;
};

} // namespace platform
