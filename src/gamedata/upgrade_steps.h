// The parts of the upgrade, and the tools that its steps share. A step gives false when it could
// not write a lump; it has then left that lump as it was, and the upgrade goes no further.
#pragma once

#include "engine/files.h"
#include "engine/font.h"

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

bool upgrade_format_version(Font& font);
bool apply_one_time_fixes();

// Shows a line on screen and in the log. After begin_upgrade_notes, the first comes with a heading.
void begin_upgrade_notes();
void upgradenote(const std::string& text);

// No lump that the upgrade rewrites comes near this, unless its sizes are damaged.
constexpr std::int64_t max_upgraded_lump_bytes = 64 << 20;

// Nothing for a lump that is missing, unreadable or larger than that.
std::optional<Bytes> read_whole_lump(const std::string& file);

// replace_lump, unless the lump holds these bytes already.
bool update_lump(const std::string& file, const Bytes& bytes);

Bytes general_data_lump();
// Each step is followed by this, so that ".gen" tells how far an interrupted upgrade came.
bool save_general_data();

// Edits records 0..last, as far as the lump has them.
bool edit_records(const std::string& file, int record_bytes, int last,
                  const std::function<void(std::span<int>)>& edit);
bool clear_record_words(const std::string& file, int record_bytes, int last, int first_word,
                        int last_word);

// Calls the step with each map's number and lump, existing or not, up to the last map that has
// the lump.
bool for_each_map_lump(std::string_view extension,
                       const std::function<bool(int map, const std::string& file)>& step);
