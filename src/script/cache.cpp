#include "script/cache.h"

#include "engine/files.h"
#include "engine/numbers.h"
#include "engine/temp_folder.h"
#include "engine/text.h"
#include "gamedata/names.h"
#include "script/errors.h"
#include "script/instances.h"

#include <algorithm>

namespace {

constexpr int free_entry = 0;

// A script's uses count towards its score up to a limit, and each so many words of its size take a
// point off.
constexpr int max_counted_uses = 200;
constexpr int words_a_point = 256;

// Empty when there is none.
std::string script_file(int id) {
    for (const std::string_view extension : {".kvz", ".kvx"}) {
        std::string path = concat(temp_folder, id, extension);
        if (fileexists(path))
            return path;
    }
    return {};
}

int slot_holding(int id) {
    for (int slot = 0; slot < script_cache_size; ++slot)
        if (script_cache[slot].id == id)
            return slot;
    return not_cached;
}

// Scripts that are used often, were used lately and are small are worth keeping.
int score(int slot) {
    const ScriptCacheEntry& entry = script_cache[slot];
    return minvalue(entry.times_used, max_counted_uses) + entry.last_use -
           entry.script.size() / words_a_point;
}

// Well below a high target, so that the next few loads need not evict again.
int with_headroom(int target_words) {
    constexpr int half = script_cache_words / 2;
    if (target_words <= half)
        return target_words;
    return round_even(target_words * (1 - (target_words - half) * 0.5L / script_cache_words));
}

void unload(int slot) {
    loaded_script_words -= script_cache[slot].script.size();
    --loaded_script_count;
    script_cache[slot] = {};
    for (int index = 0; index <= nowscript; ++index)
        if (script_instances[index].cache_slot == slot)
            script_instances[index].cache_slot = not_cached;
}

} // namespace

bool script_file_exists(int id) {
    return !script_file(id).empty();
}

int cache_script(int id) {
    if (const int slot = slot_holding(id); slot != not_cached)
        return slot;
    const std::string file = script_file(id);
    if (file.empty()) {
        Scripterr(concat("script id ", id, " does not exist"));
        return not_cached;
    }
    std::optional<CompiledScript> script = read_compiled_script(file, id);
    if (!script)
        return not_cached;

    const int size = script->size();
    if (loaded_script_words + size > script_cache_words || loaded_script_count == script_cache_size)
        evict_scripts(script_cache_words - size);
    const int slot = slot_holding(free_entry);
    script_cache[slot] = {.id = id, .script = std::move(*script)};
    ++loaded_script_count;
    loaded_script_words += size;
    return slot;
}

void evict_scripts(int target_words) {
    std::vector<int> slots;
    for (int slot = 0; slot < script_cache_size; ++slot)
        if (script_cache[slot].id != free_entry)
            slots.push_back(slot);
    std::stable_sort(slots.begin(), slots.end(), [](int a, int b) { return score(a) < score(b); });

    const int limit = with_headroom(target_words);
    for (const int slot : slots) {
        unload(slot);
        if (loaded_script_words <= limit)
            break;
    }
}

void clear_script_cache() {
    // One eviction stops at 0 words, which can leave empty scripts behind.
    while (loaded_script_count > 0)
        evict_scripts(0);
}

int resolve_trigger(int trigger, int table) {
    const std::optional<TriggerLookupRecord> record = look_up_trigger(trigger, table);
    if (!record)
        return trigger;
    if (record->script == 0)
        Scripterr(concat("Script ", record->name, " is not imported"));
    return record->script;
}
