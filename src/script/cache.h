// Compiled scripts are files in temp_folder, named by their id. A bounded cache holds those in use.
#pragma once

#include "script/compiled_script.h"

#include <array>

constexpr int script_cache_size = 128;
constexpr int script_cache_words = max_script_words;
constexpr int not_cached = -1;

struct ScriptCacheEntry {
    int id = 0; // 0: the entry is free
    int times_used = 0;
    int last_use = 0; // script_use_counter then
    CompiledScript script;
};

inline std::array<ScriptCacheEntry, script_cache_size> script_cache;
inline int loaded_script_count = 0;
inline int loaded_script_words = 0;
inline int script_use_counter = 0;

bool script_file_exists(int id);

// The slot of a script other than 0, or not_cached after a script error.
int cache_script(int id);

// Unloads at least one script, the least valuable first, until the rest fit the target.
// Running scripts are not spared: their instances reload them.
void evict_scripts(int target_words);
void clear_script_cache();

// The script id for a number that game data stores; 0 when its script was not imported.
int resolve_trigger(int trigger, int table);
