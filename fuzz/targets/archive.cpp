// Any bytes as an archive: unpacking it, and the chooser's look at its name and description.
#include "builder/game.h"
#include "chooser/file_checks.h"
#include "engine/lumps.h"
#include "fuzz/harness.h"

#include <filesystem>

namespace fuzz {
namespace {

namespace fs = std::filesystem;

std::vector<Bytes> seeds() {
    builder::Lumps lumps = builder::Game().lumps();
    // Dropping the large lumps keeps the seed small. The description in browse.txt has to stay
    // under the limit, since at() below throws when it is gone.
    std::erase_if(lumps, [](const auto& lump) { return lump.second.size() > 100; });
    // The last archive names a lump "../b", which would land beside the target folder if the name
    // were followed as it stands.
    return {builder::archive_bytes(lumps),
            builder::archive_bytes({{"browse.txt", lumps.at("browse.txt")}}),
            builder::archive_bytes({{"a", {1}}, {"../b", {2}}})};
}

void run(const Bytes& input) {
    filewriteall("game.rpg", input);
    fs::create_directories("outside/inside");
    lumpextractall("game.rpg", "outside/inside");
    lumpextract("game.rpg", "*.?e*", "outside/inside");
    lumpfind("game.rpg", "archinym.lmp");

    std::uintmax_t unpacked = 0;
    for (const fs::directory_entry& file : fs::directory_iterator("outside/inside"))
        unpacked += file.file_size();
    require(unpacked <= input.size(), "no more comes out than went in");
    // The folder "inside" must be the only entry; a lump that climbed out would be a second. The
    // chooser's check comes after this count because it is given the same outer folder as its
    // temporary one.
    require(std::distance(fs::directory_iterator("outside"), {}) == 1,
            "lumps stay in their folder");

    checked_entry({.kind = ChooserKind::game, .temp = "outside/", .folder = "./"}, "game.rpg");
}

} // namespace

const Target target{.seeds = seeds, .mutate = mutate_bytes, .run = run};

} // namespace fuzz
