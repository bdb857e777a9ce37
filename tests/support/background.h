// Other processes, for tests and benchmarks of the real program.
#pragma once

#include <sys/types.h>

#include <functional>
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

// An X server whose screen is just as large as the player's window. Programs started from now on
// use it, with SDL's software renderer, as the sanitizers object to graphics drivers.
struct VirtualScreen {
    VirtualScreen();

    Background server;
    bool ready = false;
};
