// Stops an all-or-nothing write at each of its file operations. The linker sends the C library's
// file calls through the wrappers below, which is why this is a program of its own.
#include "engine/files.h"
#include "support/files.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

using testing::AnyOf;
using testing::ElementsAre;

namespace {

enum class Fault { none, error_once, errors_from_then_on, kill };

Fault fault = Fault::none;
int faulty_operation = 0;
// The faulty call is chosen by its place in this list, counting from 0, so the list is both the
// record of calls and the counter.
std::vector<std::string> operations;

// Long transfers are done in pieces, so that they can be stopped half way.
constexpr std::size_t piece_bytes = 1000;

// Notes the call first, so its index is the size before it. Returning true makes the wrapper give
// -1, with EIO in errno, and the real call is not made. SIGKILL ends the process inside raise.
bool fails(const char* name) {
    const auto operation = std::ssize(operations);
    operations.emplace_back(name);
    if (fault == Fault::none || operation < faulty_operation)
        return false;
    if (fault == Fault::kill)
        raise(SIGKILL);
    errno = EIO;
    return operation == faulty_operation || fault == Fault::errors_from_then_on;
}

} // namespace

// NOLINTBEGIN
#define WRAP(result, name, parameters, arguments)                                                  \
    extern "C" result __real_##name parameters;                                                    \
    extern "C" result __wrap_##name parameters {                                                   \
        return fails(#name) ? -1 : __real_##name arguments;                                        \
    }

// clang-format off
WRAP(int, open, (const char* path, int flags, int mode), (path, flags, mode))
WRAP(int, stat, (const char* path, struct stat* status), (path, status))
WRAP(int, fstat, (int file, struct stat* status), (file, status))
WRAP(int, fchmod, (int file, mode_t mode), (file, mode))
WRAP(ssize_t, pread, (int file, void* bytes, size_t count, off_t offset),
     (file, bytes, std::min(count, piece_bytes), offset))
WRAP(ssize_t, pwrite, (int file, const void* bytes, size_t count, off_t offset),
     (file, bytes, std::min(count, piece_bytes), offset))
WRAP(int, fsync, (int file), (file))
WRAP(int, rename, (const char* from, const char* to), (from, to))
// clang-format on
// NOLINTEND

namespace {

const std::string save = "saves/game.sav";
const Bytes before(3000, 'o');
// The second run starts where the old file ends, so the file grows from 3000 to 4500 bytes. At
// 1000 bytes a piece, a run of 1500 needs more than one write.
const Bytes after = joined({Bytes(500, 'o'), Bytes(1500, 'a'), Bytes(1000, 'o'), Bytes(1500, 'b')});

bool patch_with(Fault chosen, int operation = 0) {
    operations.clear();
    fault = chosen;
    faulty_operation = operation;
    const bool done =
        filepatchatomically(save, {{500, Bytes(1500, 'a')}, {3000, Bytes(1500, 'b')}});
    // Reading the result and listing the folder must not meet the fault.
    fault = Fault::none;
    return done;
}

std::vector<std::string> operations_of_a_patch() {
    write_bytes(save, before);
    EXPECT_TRUE(patch_with(Fault::none));
    // A copy, because the next patch clears operations while the callers still go through the
    // steps.
    return operations;
}

std::vector<std::string> saved_files() {
    return filenamesmatching("saves/*", file_attribute::all_files);
}

TEST(AtomicPatch, SyncsTheCopyBeforeRenamingItAndTheFolderAfter) {
    const std::vector<std::string> steps = operations_of_a_patch();
    ASSERT_GE(steps.size(), 5u);
    // The copy must be on the disk before it takes the name, or a power cut could leave the name
    // on unfinished data. The last open and fsync are for the folder, which holds the rename.
    EXPECT_THAT(std::vector(steps.end() - 5, steps.end()),
                ElementsAre("pwrite", "fsync", "rename", "open", "fsync"));
}

TEST(AtomicPatch, AnErrorAtAnyOperationLeavesOneWholeFile) {
    const std::vector<std::string> steps = operations_of_a_patch();
    const auto renaming = std::find(steps.begin(), steps.end(), "rename") - steps.begin();
    for (const Fault kind : {Fault::error_once, Fault::errors_from_then_on}) {
        for (int step = 0; step < std::ssize(steps); ++step) {
            SCOPED_TRACE(testing::Message() << "operation " << step << ", " << steps[step]);
            write_bytes(save, before);
            const bool done = patch_with(kind, step);
            // Past the rename the new file is in place even if the patch reports failure, because
            // what failed then is the syncing of the folder.
            EXPECT_EQ(read_bytes(save), done || step > renaming ? after : before);
            EXPECT_THAT(saved_files(), ElementsAre("game.sav"));
            // Only asking about a file and setting its permissions may fail without harm.
            const bool essential = !steps[step].ends_with("stat") && steps[step] != "fchmod";
            EXPECT_FALSE(done && (essential || kind == Fault::errors_from_then_on));
        }
    }
}

TEST(AtomicPatch, AKillAtAnyOperationLeavesAWholeFileAndTheNextPatchWorks) {
    const std::vector<std::string> steps = operations_of_a_patch();
    for (int step = 0; step < std::ssize(steps); ++step) {
        SCOPED_TRACE(testing::Message() << "operation " << step << ", " << steps[step]);
        write_bytes(save, before);
        // SIGKILL cannot be caught, so the patch runs in a child. The child's fault settings do
        // not reach the parent, and _exit keeps it from running the test program's own clean-up.
        const pid_t child = fork();
        if (child == 0)
            _exit(patch_with(Fault::kill, step));
        int status = 0;
        waitpid(child, &status, 0);
        // Otherwise the child got through without being stopped at the step.
        ASSERT_TRUE(WIFSIGNALED(status));
        EXPECT_THAT(read_bytes(save), AnyOf(before, after));

        // The patch may find the new contents already there; writing the same runs again gives the
        // same 4500 bytes. It also has to get rid of what the killed one left.
        EXPECT_TRUE(patch_with(Fault::none));
        EXPECT_EQ(read_bytes(save), after);
        EXPECT_THAT(saved_files(), ElementsAre("game.sav"));
    }
}

} // namespace
