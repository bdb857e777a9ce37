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
#include "engine/records.h"
#include "engine/text.h"
#include "script/errors.h"

namespace {

// Byte offsets of the header's fields. A header holds a field when it reaches past its end.
namespace header_field {
constexpr int length = 0;
constexpr int local_count = 2;
constexpr int argument_count = 4;
constexpr int version = 6;
constexpr int string_table = 8;
} // namespace header_field

constexpr int short_field = 2; // bytes
constexpr int long_field = 4;

constexpr int shortest_header = header_field::local_count + short_field;
constexpr int longest_header = 32767;
constexpr int last_version = 2;

// Enough of a file to tell that it is too large.
constexpr int read_limit = longest_header + long_field * (max_script_words + 1);

struct CompiledScriptHeader {
    int length = 0;
    int local_count = 0;
    int argument_count = unknown_argument_count;
    int version = 0;
    int string_table = 0; // 0: none
};

// A signed field of 2 or 4 bytes.
int field_at(const Bytes& bytes, int offset, int width) {
    const auto value = static_cast<int>(little_endian_at(bytes, offset, width));
    return width == short_field ? signed_word(value) : value;
}

CompiledScriptHeader read_header(const Bytes& bytes) {
    CompiledScriptHeader header;
    header.length = field_at(bytes, header_field::length, short_field);
    header.local_count = maxvalue(field_at(bytes, header_field::local_count, short_field), 0);
    if (header.length >= header_field::argument_count + short_field)
        header.argument_count = field_at(bytes, header_field::argument_count, short_field);
    if (header.length >= header_field::version + short_field)
        header.version = field_at(bytes, header_field::version, short_field);
    if (header.length >= header_field::string_table + long_field)
        header.string_table = field_at(bytes, header_field::string_table, long_field);
    else if (header.length == header_field::string_table + short_field)
        header.string_table = field_at(bytes, header_field::string_table, short_field);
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
    const int word_bytes = header.version > 0 ? long_field : short_field;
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
