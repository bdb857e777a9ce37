/*
 * Appends messages to the log as lines ending in "\r\n", and checks numbers, logging those out of
 * range.
 */
#include "engine/debug_log.h"

#include "engine/numbers.h"
#include "engine/text.h"
#include "platform/file.h"

#include <set>
#include <vector>

namespace {

// A script can make up new messages for ever, so the memory of them starts afresh at this many.
constexpr std::size_t max_remembered_messages = 4096;

std::set<std::string> written_once;

} // namespace

void debuglogwrite(std::string_view message) {
    const std::string line = concat(message, "\r\n");
    platform::File log("g_debug.txt", platform::FileMode::append);
    log.write(std::vector<std::uint8_t>(line.begin(), line.end()));
}

// At the limit the whole memory is cleared, so old messages may then be logged once more.
void debuglogonce(std::string_view message) {
    if (written_once.size() >= max_remembered_messages)
        debuglogforget();
    // emplace reports true only for a new message.
    if (written_once.emplace(message).second)
        debuglogwrite(message);
}

void debuglogforget() {
    written_once.clear();
}

bool rangecheck(int value, int low, int high, std::string_view context, std::string_view what) {
    if (in_range(value, low, high))
        return true;
    debuglogwrite(concat(context, ": invalid ", what, " ", value));
    return false;
}

// The index is part of the remembered message, so another bad index is still logged.
bool indexcheck(int index, std::int64_t count, std::string_view what) {
    if (is_index(index, count))
        return true;
    debuglogonce(concat("invalid ", what, " ", index));
    return false;
}
