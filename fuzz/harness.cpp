/*
 * Connects a fuzz target to libFuzzer: it prepares a scratch folder, feeds each input to the
 * target there, and lets the target shape the mutations. Inputs run in an emptied folder, and
 * libFuzzer gets its own folder back afterwards. For code that leaves state behind, run_isolated
 * uses a child process with limits and carries its branch counters back. Whatever goes wrong ends
 * in require, whose abort libFuzzer reports as a finding.
 */
#include "fuzz/harness.h"

#include "engine/text.h"

#include <sanitizer/lsan_interface.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <limits>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t room);

// The linker's names for the two ends of the branch counters.
extern "C" std::uint8_t __start___sancov_cntrs[], __stop___sancov_cntrs[];

namespace fuzz {
namespace {

namespace fs = std::filesystem;

// Processor time, so that a busy machine does not pass for a hang.
constexpr rlim_t max_seconds = 20;
constexpr rlim_t max_file_bytes = 256 << 20;
// Linux gives the resident size in kilobytes, so this is 1 GiB.
constexpr long max_resident_kilobytes = 1 << 20;

// libFuzzer writes its own files relative to the folder that it was started in.
const fs::path starting_folder = fs::current_path();
fs::path scratch;

// Leaves the folder before deleting it. Errors are ignored, because this runs at exit, where an
// exception would end the program.
void remove_scratch() {
    std::error_code ignored;
    fs::current_path(starting_folder, ignored);
    fs::remove_all(scratch, ignored);
}

// Random letters in the name would steer the code that handles paths differently each time.
void make_scratch() {
    const fs::path base = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : fs::temp_directory_path();
    int number = 100'000;
    // create_directory gives false for a folder that exists, so fuzzers running side by side each
    // move on to a free number.
    do
        scratch = base / concat("veldrake-fuzz-", number++);
    while (!fs::create_directory(scratch));
    std::atexit(remove_scratch);
    setenv("TEMP", scratch.c_str(), 1);
}

// Cleans up before the procedure and not after it, so whatever target.prepare leaves in the folder
// is gone by the first input.
void in_scratch(const std::function<void()>& procedure) {
    for (const fs::path& left_over : fs::directory_iterator(scratch))
        fs::remove_all(left_over);
    fs::current_path(scratch);
    procedure();
    fs::current_path(starting_folder);
}

void write_seeds(const fs::path& folder) {
    fs::create_directories(folder);
    int number = 0;
    for (const Bytes& seed : target.seeds())
        require(filewriteall(folder / concat("seed-", number++), seed), "seeds can be written");
}

void set_limit(int resource, rlim_t limit) {
    const rlimit limits{limit, limit + 10}; // the signal comes before the kill
    setrlimit(resource, &limits);
}

// Called only in the child, since the limits would otherwise end the fuzzer itself. Both signals
// come at the soft limit and become a broken promise with a message.
void impose_limits() {
    set_limit(RLIMIT_CPU, max_seconds);
    set_limit(RLIMIT_FSIZE, max_file_bytes);
    std::signal(SIGXCPU, [](int) { require(false, "every input comes to an end"); });
    std::signal(SIGXFSZ, [](int) { require(false, "no file grows huge"); });
}

// The counters have no guard zones, but lie among globals that have.
__attribute__((no_sanitize("address", "undefined"))) void
copy_counters(const volatile std::uint8_t* from, std::uint8_t* to, std::size_t count) {
    // Reading through volatile keeps the compiler from making this a call of memcpy, which the
    // address sanitizer would check.
    for (std::size_t i = 0; i < count; ++i)
        to[i] = from[i];
}

} // namespace

void run_isolated(const std::function<void()>& procedure) {
    const std::size_t count = __stop___sancov_cntrs - __start___sancov_cntrs;
    // Shared memory, so that what the child writes reaches the parent. It is mapped once and used
    // again for every input.
    static auto* const shared_counters = static_cast<std::uint8_t*>(
        mmap(nullptr, count, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0));

    // The child works on a copy of the whole process, so the procedure's changes to globals are
    // gone when it ends.
    const pid_t child = fork();
    require(child >= 0, "a process can be started");
    if (child == 0) {
        impose_limits();
        procedure();
        copy_counters(__start___sancov_cntrs, shared_counters, count);
        require(__lsan_do_recoverable_leak_check() == 0, "no memory leaks");
        // Skips the exit handlers, one of which would delete the scratch folder that the parent
        // still uses.
        _exit(EXIT_SUCCESS);
    }

    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0)
        require(errno == EINTR, "the process can be waited for");
    require(WIFEXITED(status), "the process is not killed");
    require(usage.ru_maxrss < max_resident_kilobytes, "memory does not grow huge");
    if (WEXITSTATUS(status) != EXIT_SUCCESS) { // it has reported the finding and kept the input
        // Needed here because _exit does not run the handler that would do it.
        remove_scratch();
        _exit(WEXITSTATUS(status));
    }
    // The child's counters began as a copy of the parent's, so overwriting loses nothing. Without
    // this, libFuzzer would see no new branches and learn nothing from the input.
    copy_counters(shared_counters, __start___sancov_cntrs, count);
}

void mutate_bytes(Bytes& input, Dice& dice) {
    const int width = dice.one_in(2) ? 2 : 4;
    const int size = static_cast<int>(input.size());
    if (size >= width && dice.one_in(2)) {
        const int value = dice.telling_number();
        // Writes at an even offset, so that the value often falls on a whole field. With 10 bytes
        // and a width of 4 the offsets are 0, 2, 4 and 6, the last of which ends exactly at the
        // end.
        std::memcpy(&input[2 * dice.below((size - width) / 2 + 1)], &value, width);
        return;
    }
    // Gives libFuzzer's mutation 64 bytes to grow into, then cuts the input to the length it
    // returns.
    input.resize(size + 64);
    input.resize(LLVMFuzzerMutate(input.data(), size, input.size()));
}

void require(bool kept, const std::string& promise) {
    if (kept)
        return;
    std::cerr << "Broken promise: " << promise << '\n';
    std::abort();
}

Bytes file_bytes(const std::string& path) {
    return filereadall(path, std::numeric_limits<int>::max()).value_or(Bytes{});
}

} // namespace fuzz

// Freed memory that is held back makes starting a process slow.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=16:malloc_context_size=8";
}

extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1";
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    fuzz::make_scratch();
    fuzz::in_scratch(fuzz::target.prepare);
    // Instead of fuzzing, writes the seeds and ends. A relative folder works, since in_scratch has
    // gone back to the starting one.
    if (*argc == 3 && std::string((*argv)[1]) == "--seeds") {
        fuzz::write_seeds((*argv)[2]);
        std::exit(EXIT_SUCCESS);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::in_scratch([=] { fuzz::target.run(Bytes(data, data + size)); });
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t room, unsigned seed) {
    Bytes input(data, data + size);
    // All choices come from libFuzzer's seed, so that a run can be repeated.
    fuzz::Dice dice(seed);
    fuzz::target.mutate(input, dice);
    // The target may have made the input longer than the buffer: 130 bytes with room for 128 are
    // cut to 128.
    input.resize(std::min(input.size(), room));
    std::copy(input.begin(), input.end(), data);
    return input.size();
}
