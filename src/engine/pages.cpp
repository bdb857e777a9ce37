/*
 * Clears and copies whole pages, and moves them to and from byte arrays that may be too short.
 * Page numbers index page_buffers unchecked, so they must be 0 to 3.
 */
#include "engine/pages.h"

#include "engine/debug_log.h"
#include "engine/text.h"

#include <algorithm>

namespace {

// A buffer that is too small takes part in the copy as far as it goes.
std::size_t bytes_to_copy(std::size_t buffer_size, const char* complaint) {
    if (buffer_size >= page_bytes)
        return page_bytes;
    // Logs the last index rather than the size: a buffer of 100 bytes is reported as 99.
    debuglogwrite(concat(complaint, static_cast<int>(buffer_size) - 1));
    return buffer_size;
}

} // namespace

void cliprectset(int left, int top, int right, int bottom) {
    clip_rect = {left, top, right, bottom};
}

void pageclear(int page) {
    page_buffers[page].fill(0);
    // Clearing counts as drawing and moves work_page; the copies below leave it alone.
    work_page = page;
}

void pagecopy(int source, int destination) {
    if (source != destination)
        page_buffers[destination] = page_buffers[source];
}

void pagetoarray(int page, std::span<std::uint8_t> bytes) {
    std::copy_n(page_buffers[page].data(), bytes_to_copy(bytes.size(), "page2 buffer too small "),
                bytes.data());
}

void pagefromarray(std::span<const std::uint8_t> bytes, int page) {
    // After a short array the rest of the page keeps its old pixels.
    std::copy_n(bytes.data(), bytes_to_copy(bytes.size(), "page1 buffer too small "),
                page_buffers[page].data());
}
