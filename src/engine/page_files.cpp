// Planar page files, in which games keep their backdrops and tilesets.
#include "engine/files.h"
#include "engine/pages.h"

namespace {

constexpr int plane_count = 4;
constexpr int plane_bytes = page_bytes / plane_count;

// Where a record keeps a pixel of the page.
constexpr int planar_offset(int pixel) {
    return pixel % plane_count * plane_bytes + pixel / plane_count;
}

} // namespace

void pageloadfile(const std::string& file, int record, int page) {
    work_page = page;
    File opened = fileopen(file);
    if (!opened)
        return;
    Bytes planes(page_bytes);
    opened.seek(std::int64_t{record} * page_bytes);
    opened.read(planes);
    for (int pixel = 0; pixel < page_bytes; ++pixel)
        page_buffers[page][pixel] = planes[planar_offset(pixel)];
}

void pagesavefile(const std::string& file, int record, int page) {
    work_page = page;
    Bytes planes(page_bytes);
    for (int pixel = 0; pixel < page_bytes; ++pixel)
        planes[planar_offset(pixel)] = page_buffers[page][pixel];
    File opened(file, FileMode::update);
    opened.seek(std::int64_t{record} * page_bytes);
    opened.write(planes);
}
