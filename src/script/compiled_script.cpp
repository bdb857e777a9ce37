// A script file is a header and then its code, little-endian throughout. The header grew over
// time, and its own length tells which of these fields it has:
//
//   0  int16  header length
//   2  int16  local count
//   4  int16  argument count
//   6  int16  format version (0: 16-bit code, 1 and 2: 32-bit)
//   8  int32  byte offset of the string table (int16 in a header of 10)
#include "script/compiled_script.h"

#include "engine/files.h"
#include "engine/numbers.h"
#include "engine/text.h"
#include "script/errors.h"

namespace {

constexpr int shortest_header = 4;
constexpr int longest_header = 32767;
constexpr int last_version = 2;

// Enough of a file to tell that it is too large.
constexpr int read_limit = longest_header + 4 * (max_script_words + 1);

struct CompiledScriptHeader {
    int length = 0;
    int local_count = 0;
    int argument_count = unknown_argument_count;
    int version = 0;
    int string_table = 0; // 0: none
};

// A signed field of 2 or 4 bytes.
int field_at(const Bytes& bytes, int offset, int width) {
    int value = 0;
    for (int i = 0; i < width && offset + i < std::ssize(bytes); ++i)
        value |= bytes[offset + i] << 8 * i;
    return width == 2 ? signed_word(value) : value;
}

CompiledScriptHeader read_header(const Bytes& bytes) {
    CompiledScriptHeader header;
    header.length = field_at(bytes, 0, 2);
    header.local_count = maxvalue(field_at(bytes, 2, 2), 0);
    if (header.length >= 6)
        header.argument_count = field_at(bytes, 4, 2);
    if (header.length >= 8)
        header.version = field_at(bytes, 6, 2);
    if (header.length >= 12)
        header.string_table = field_at(bytes, 8, 4);
    else if (header.length == 10)
        header.string_table = field_at(bytes, 8, 2);
    return header;
}

bool stays_inside(const CompiledScriptHeader& header, int file_length) {
    return in_range(header.length, shortest_header, file_length) &&
           (header.string_table == 0 || in_range(header.string_table, header.length, file_length));
}

} // namespace

std::optional<CompiledScript> read_compiled_script(const std::string& path, int id) {
    const Bytes bytes = filereadall(path, read_limit).value_or(Bytes());
    const int file_length = static_cast<int>(bytes.size());
    const CompiledScriptHeader header = read_header(bytes);
    if (header.version > last_version) {
        Scripterr(concat("script", numbertext(id), " is in an unsupported format"));
        return std::nullopt;
    }
    const int word_bytes = header.version > 0 ? 4 : 2;
    const int size = (file_length - header.length) / word_bytes;
    if (size > max_script_words) {
        Scripterr(concat("Script ", id, " exceeds maximum size"));
        return std::nullopt;
    }
    if (!stays_inside(header, file_length)) {
        abort_scripts(concat("Script ", id, " has a corrupt header"));
        return std::nullopt;
    }

    CompiledScript script;
    script.local_count = header.local_count;
    script.argument_count = header.argument_count;
    if (header.string_table != 0)
        script.string_table = (header.string_table - header.length) / word_bytes;
    script.code.resize(size);
    for (int word = 0; word < size; ++word)
        script.code[word] = field_at(bytes, header.length + word * word_bytes, word_bytes);
    survey_statements(script);
    return script;
}
