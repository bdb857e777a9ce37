// The parts of platform/process.h that the scripted platform replaces.
#include "platform/process.h"

#include "platform/sampler.h"
#include "platform/sdl/sound_device.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace platform {

namespace {

void write_line(const std::string& text, std::FILE* stream) {
    std::fwrite(text.data(), 1, text.size(), stream);
    std::fputc('\n', stream);
    std::fflush(stream);
}

} // namespace

std::string program_path() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).string();
}

void print_line(const std::string& text) {
    write_line(text, stdout);
}

void print_error_line(const std::string& text) {
    write_line(text, stderr);
}

void exit_process(int code) {
    // No other thread may be left running while the globals are destroyed, but for those of a
    // stalled mixer, whose state is never freed, and its idle call thread. Video is left to the
    // system: shutting it down unloads drivers whose memory then counts as leaked.
    stop_sampler();
    close_sound_device();
    std::exit(code);
}

} // namespace platform

#ifdef __SANITIZE_ADDRESS__
// D-Bus, which SDL loads, leaks a buffer as it starts up.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
