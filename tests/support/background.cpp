/*
 * Starts child processes, polls them without blocking and collects their exit code and processor
 * time. run_watched forks a function of the test and kills it past its limits, while Background
 * runs a shell command until it ends or its owner is destroyed. VirtualScreen builds on Background
 * and eventually to start an X server and wait for its display number. Children ask the kernel to
 * kill them when their parent dies, so an aborted test leaves none behind.
 */
#include "support/background.h"

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>

using namespace std::chrono_literals;

namespace {

double seconds_in(const timeval& time) {
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// The second number in statm counts resident pages, hence the page size. If the file cannot be
// read the result is 0, which passes for little memory.
std::int64_t resident_bytes(pid_t process) {
    std::int64_t pages = 0, resident = 0;
    std::ifstream("/proc/" + std::to_string(process) + "/statm") >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

} // namespace

ChildEnd run_watched(const std::function<int()>& part, double time_limit_seconds,
                     std::int64_t max_resident_bytes) {
    std::cout << std::flush; // or the child would write it again
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // Skips the exit handlers and static destructors copied from the parent. It flushes no
        // streams either, so the part must flush what it writes.
        _exit(part());
    }
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::duration<double>(time_limit_seconds);
    // When the fork fails the loop is skipped, and the result says not ended, with code -1.
    while (child > 0) {
        int status = 0;
        rusage usage{};
        // Asked before the limits are checked, so a child that has just finished counts as ended
        // even when its time is up. An end by a signal also counts as ended, with code -1.
        if (wait4(child, &status, WNOHANG, &usage) == child)
            return {true, WIFEXITED(status) ? WEXITSTATUS(status) : -1,
                    seconds_in(usage.ru_utime) + seconds_in(usage.ru_stime)};
        if (std::chrono::steady_clock::now() > deadline ||
            resident_bytes(child) > max_resident_bytes) {
            kill(child, SIGKILL);
            // Waits without WNOHANG, as SIGKILL cannot be caught. This removes the dead child and
            // fills in its processor time.
            wait4(child, &status, 0, &usage);
            return {false, -1, seconds_in(usage.ru_utime) + seconds_in(usage.ru_stime)};
        }
        std::this_thread::sleep_for(10ms);
    }
    return {};
}

// The condition is tried at least once, and the two minutes are looked at only after it has
// failed.
bool eventually(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 2min;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(20ms);
    }
    return true;
}

Background::Background(const std::string& command) {
    // exec puts the command in the shell's place, so pid_ is the command's own and SIGTERM reaches
    // it directly.
    const std::string line = "exec " + command;
    pid_ = fork();
    if (pid_ != 0) {
        // After a failed fork nothing runs, so later calls neither signal nor wait for pid -1.
        running_ = pid_ > 0;
        return;
    }
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    execl("/bin/sh", "sh", "-c", line.c_str(), nullptr);
    // Reached only if the shell could not be started.
    _exit(127);
}

// Asks the command to end, then waits up to two minutes, which also keeps it from staying behind
// as a zombie.
Background::~Background() {
    terminate();
    exit_code();
}

// Once the child has been waited for, its number may belong to another process, so running_ guards
// the signal.
void Background::terminate() const {
    if (running_)
        kill(pid_, SIGTERM);
}

int Background::exit_code() {
    const bool ended = eventually([this] { return has_ended(); });
    return ended && pid_ > 0 && WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

// wait4 gives 0 while the command runs. After the end it is not asked again, so status_ and the
// processor time stay and exit_code can be called repeatedly.
bool Background::has_ended() {
    if (rusage usage{}; running_ && wait4(pid_, &status_, WNOHANG, &usage) != 0) {
        running_ = false;
        processor_seconds_ = seconds_in(usage.ru_utime) + seconds_in(usage.ru_stime);
    }
    return !running_;
}

VirtualScreen::VirtualScreen()
    : server("Xvfb -displayfd 1 -screen 0 640x400x24 -nolisten tcp -noreset >display 2>/dev/null") {
    // The server writes its number and a line end once it takes connections.
    std::string number;
    ready = eventually([&] {
        std::ifstream file("display");
        // getline meets the end of the file when the line end is still missing, so a number
        // written only in part is not taken: "9" is refused, "99" with its line end is accepted.
        return std::getline(file, number) && !file.eof();
    });
    std::filesystem::remove("display");
    // Set in this process, and inherited by the programs it starts later.
    setenv("DISPLAY", (':' + number).c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    setenv("SDL_RENDER_DRIVER", "software", 1);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", 1);
}
