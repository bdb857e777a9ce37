#include "platform/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <utility>
#include <vector>

namespace platform {

namespace {

// Reaching the user's limit on file sizes is a failed write, not the end of the process.
[[maybe_unused]] const auto size_limit_handler = std::signal(SIGXFSZ, SIG_IGN);

int open_flags(FileMode mode) {
    switch (mode) {
    case FileMode::read:
        break;
    case FileMode::update:
        return O_RDWR | O_CREAT;
    case FileMode::replace:
        return O_RDWR | O_CREAT | O_TRUNC;
    case FileMode::modify:
        return O_RDWR;
    case FileMode::append:
        return O_WRONLY | O_CREAT | O_APPEND;
    case FileMode::create:
        return O_RDWR | O_CREAT | O_EXCL;
    }
    return O_RDONLY;
}

// Calls transfer(bytes done so far) until `count` bytes are done, the file ends or it fails.
template <typename Transfer>
std::int64_t transfer_all(std::int64_t count, Transfer transfer) {
    std::int64_t done = 0;
    while (done < count) {
        const ssize_t step = transfer(done);
        if (step > 0)
            done += step;
        else if (step == 0 || errno != EINTR)
            break;
    }
    return done;
}

} // namespace

File::File(const std::string& path, FileMode mode) {
    // Without O_NONBLOCK, opening a pipe would wait for its other end.
    const int opened =
        open(path.c_str(), open_flags(mode) | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (opened < 0) {
        error_ = errno;
        return;
    }
    struct stat status {};
    error_ = fstat(opened, &status) != 0 ? errno : S_ISREG(status.st_mode) ? 0 : ENOENT;
    if (error_ == 0)
        descriptor_ = opened;
    else
        close(opened);
}

File::File(File&& other) noexcept {
    *this = std::move(other);
}

File& File::operator=(File&& other) noexcept {
    std::swap(descriptor_, other.descriptor_);
    std::swap(error_, other.error_);
    std::swap(position_, other.position_);
    return *this;
}

File::~File() {
    if (*this)
        close(descriptor_);
}

bool File::missing() const {
    return error_ == ENOENT || error_ == ENOTDIR;
}

std::int64_t File::size() const {
    if (!*this)
        return 0;
    struct stat status {};
    return fstat(descriptor_, &status) == 0 ? status.st_size : -1;
}

std::int64_t File::read(std::span<std::uint8_t> bytes) {
    const std::int64_t count = transfer_all(std::ssize(bytes), [&](std::int64_t done) {
        return pread(descriptor_, bytes.data() + done, bytes.size() - done, position_ + done);
    });
    std::fill(bytes.begin() + count, bytes.end(), 0);
    position_ += std::ssize(bytes);
    return count;
}

bool File::write(std::span<const std::uint8_t> bytes) {
    const std::int64_t count = transfer_all(std::ssize(bytes), [&](std::int64_t done) {
        return pwrite(descriptor_, bytes.data() + done, bytes.size() - done, position_ + done);
    });
    position_ += std::ssize(bytes);
    return *this && count == std::ssize(bytes);
}

// Through a buffer that stays in the processor's cache. Copying inside the kernel is slower as soon
// as the two positions lie differently within their memory pages, as those of lumps do.
bool File::copy_from(File& source, std::int64_t count) {
    constexpr std::int64_t buffer_bytes = 256 * 1024;
    if (!*this || count < 0)
        return false;
    std::vector<std::uint8_t> buffer(std::min(count, buffer_bytes));
    for (std::int64_t left = count; left > 0; left -= buffer_bytes) {
        const auto chunk = std::span(buffer).first(std::min(left, buffer_bytes));
        if (source.read(chunk) != std::ssize(chunk) || !write(chunk))
            return false;
    }
    return true;
}

bool File::sync() {
    return fsync(descriptor_) == 0;
}

bool File::marked_read_only() const {
    struct stat status {};
    return fstat(descriptor_, &status) != 0 ||
           (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

void File::take_permissions_of(const File& other) {
    struct stat status {};
    if (fstat(other.descriptor_, &status) != 0)
        return;
    [[maybe_unused]] const int refused = fchown(descriptor_, status.st_uid, status.st_gid);
    fchmod(descriptor_, status.st_mode & (S_IRWXU | S_IRWXG | S_IRWXO));
}

} // namespace platform
