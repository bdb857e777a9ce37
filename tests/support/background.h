// Other processes, for tests and benchmarks of the real program.
#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <string>

// Waits for something that another process does, however busy the machine is.
bool eventually(const std::function<bool()>& condition);

// A shell command in the background. It does not outlive this process.
class Background {
public:
    explicit Background(const std::string& command);
    ~Background();

    pid_t pid() const {
        return pid_;
    }
    void terminate() const;

    // Waits for the end. -1 when none comes, or it is by a signal.
    int exit_code();
    // Once it has ended.
    double processor_seconds() const {
        return processor_seconds_;
    }

private:
    bool has_ended();

    pid_t pid_;
    bool running_ = true;
    int status_ = 0;
    double processor_seconds_ = 0;
};

// A part of a test in a child process of its own, which is killed once it has run longer than its
// time on the clock on the wall, or holds more memory than it may: a part that stalls or floods
// then fails the test, and the test goes on. The child ends with the code that the part returns,
// unless the part ends it otherwise.
struct ChildEnd {
    bool ended = false; // by itself, in time
    int exit_code = -1; // once ended, unless by a signal
    double processor_seconds = 0;
};
constexpr std::int64_t no_memory_limit = std::numeric_limits<std::int64_t>::max();
ChildEnd run_watched(const std::function<int()>& part, double time_limit_seconds,
                     std::int64_t max_resident_bytes = no_memory_limit);

// An X server whose screen is just as large as the player's window. Programs started from now on
// use it, with SDL's software renderer, as the sanitizers object to graphics drivers.
struct VirtualScreen {
    VirtualScreen();

    Background server;
    bool ready = false;
};
