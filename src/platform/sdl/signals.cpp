/*
 * Turns SIGINT and SIGTERM into a flag that the program polls, while an alarm started by the first
 * of them ends the process if it is still running after the grace period.
 */
#include "platform/sdl/signals.h"

#include <unistd.h>

#include <atomic>
#include <csignal>

namespace platform {

namespace {

constexpr unsigned grace_seconds = 3;

std::atomic<int> received = 0; // the first signal

void handle(int signal, void (*handler)(int)) {
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART;
    sigaction(signal, &action, nullptr);
}

void ask_to_end(int signal) {
    // The exchange succeeds only while no signal is stored, so a second Ctrl+C doesn't put the
    // alarm off.
    if (int none = 0; received.compare_exchange_strong(none, signal))
        alarm(grace_seconds);
}

void end_by_force(int /*alarm*/) {
    const int signal = received != 0 ? received.load() : SIGALRM;
    handle(signal, SIG_DFL);
    raise(signal);
}

} // namespace

void catch_end_signals() {
    handle(SIGALRM, end_by_force);
    handle(SIGINT, ask_to_end);
    handle(SIGTERM, ask_to_end);
}

bool end_signal_received() {
    return received != 0;
}

} // namespace platform
