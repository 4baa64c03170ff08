// SPDX-License-Identifier: GPL-3.0-or-later
// Starts a program on the X display and reports how long it took to map its first top-level
// window, then, after it has sat idle for a while, its resident memory; then ends it.
//
// usage: startup_mapwatch <idle-ms> <program> [arguments...]
// prints: <ms to first map> <idle RSS in KiB>
#include <X11/Xlib.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

namespace {

long residentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <idle-ms> <program> [arguments...]\n", argv[0]);
        return 2;
    }
    const int idleMs = std::atoi(argv[1]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    double mappedMs = -1;
    while (mappedMs < 0) {
        XEvent e;
        XNextEvent(display, &e);
        if (e.type == MapNotify && e.xmap.event == root && !e.xmap.override_redirect)
            mappedMs =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(idleMs));
    const long rss = residentKiB(child);
    kill(child, SIGTERM);
    int status = 0;
    waitpid(child, &status, 0);
    XCloseDisplay(display);
    std::printf("%.1f %ld\n", mappedMs, rss);
    return 0;
}
