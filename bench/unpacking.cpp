// Unpacking a 50 MB archive, against copying it as one file.
#include "bench/comparison.h"
#include "engine/files.h"
#include "engine/lumps.h"
#include "engine/text.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Like a big game: a few large lumps, for music and backdrops, and many small ones.
constexpr int large_lumps = 24, large_lump_bytes = 2'000'000;
constexpr int small_lumps = 100, small_lump_bytes = 20'000;

const std::string archive = "large.rpg";
const std::string output = "output";

void build_archive() {
    std::vector<std::string> names;
    fs::create_directory(output);
    for (int i = 0; i < large_lumps + small_lumps; ++i) {
        names.push_back(concat("lump", i, ".bin"));
        filewriteall(concat(output, '/', names.back()),
                     Bytes(i < large_lumps ? large_lump_bytes : small_lump_bytes, i + 1));
    }
    filewritelines("lumps.txt", names);
    lumpbuild("lumps.txt", archive, output);
    fs::remove_all(output);
}

// Times `write`, which must put all of the lumps' bytes into the empty output folder.
void measure(benchmark::State& state, void (*write)()) {
    if (!fs::exists(archive))
        build_archive();
    fs::create_directory(output);
    while (state.KeepRunning())
        write();

    std::int64_t written = 0;
    for (const fs::directory_entry& file : fs::directory_iterator(output))
        written += filelength(file.path());
    if (written < large_lumps * large_lump_bytes + small_lumps * small_lump_bytes)
        state.SkipWithError("bytes are missing");
    fs::remove_all(output);
}

void unpack(benchmark::State& state) {
    measure(state, [] { lumpextractall(archive, output); });
}

void copy(benchmark::State& state) {
    measure(state, [] { fs::copy_file(archive, output + "/copy"); });
}

const bool added = add_comparison({
    .name = "unpacking",
    .description = "ms to unpack a 50 MB archive, against a plain copy",
    .ours = unpack,
    .yardstick = copy,
    .bar = 1.5,
    .iterations = 1,
});

} // namespace
