// The four 320 x 200 pages of colour indexes that everything is drawn into.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

constexpr int page_width = 320;
constexpr int page_height = 200;
constexpr int page_bytes = page_width * page_height;
constexpr int page_count = 4;

using Page = std::array<std::uint8_t, page_bytes>; // row by row

inline std::array<Page, page_count> page_buffers{};

// Pages 0 and 1 take turns: a frame is drawn on one while the other is shown.
inline int draw_page = 1;
inline int show_page = 0;

inline int visible_page = 0; // the page last presented
inline int work_page = 0;    // the page that a drawing call last named

// All four edges are inside.
struct ClipRect {
    int left = 0, top = 0, right = page_width - 1, bottom = page_height - 1;
};
inline ClipRect clip_rect;

void cliprectset(int left, int top, int right, int bottom);

void pageclear(int page);
void pagecopy(int source, int destination);
void pagetoarray(int page, std::span<std::uint8_t> bytes);
void pagefromarray(std::span<const std::uint8_t> bytes, int page);

// A planar page file holds 64000-byte pictures, each as four planes of every fourth pixel. A
// missing file leaves the page as it is.
void pageloadfile(const std::string& file, int record, int page);
void pagesavefile(const std::string& file, int record, int page);
