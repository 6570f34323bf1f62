// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

// Starts a program as a user would (its own command line, nothing linked in) and reports
// when its first frame is on the X server's screen, and its peak resident memory a moment
// later: "first_frame_us=" (the real-time clock, as bash's EPOCHREALTIME) and
// "peak_rss_kb=". The first frame is the first time a new top-level window of the
// program shows anything but the bare screen under it (Xvfb's black and white weave) at
// three places inside it, watched through plain Xlib requests every half millisecond.
//   screen_first_frame PROGRAM [ARGUMENTS...]
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <set>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

long long RealtimeMicroseconds() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return static_cast<long long>(now.tv_sec) * 1000000 + now.tv_nsec / 1000;
}

std::set<Window> TopLevels(Display* display) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    std::set<Window> found;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        found.insert(children, children + count);
        XFree(children);
    }
    return found;
}

// Whether the window, mapped, shows its start button.
bool ShowsAFrame(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes) || attributes.map_state != IsViewable ||
        attributes.width < 50 || attributes.height < 50) {
        return false;
    }
    // Inside the start button's face, clear of its caption, wherever a zoom puts it.
    const double zoom = attributes.width / 851.0;
    const int places[3][2] = {{24, 14}, {170, 14}, {24, 44}};
    for (const auto& place : places) {
        XImage* pixel = XGetImage(display, window, static_cast<int>(place[0] * zoom),
                                  static_cast<int>(place[1] * zoom), 1, 1, AllPlanes, ZPixmap);
        if (pixel == nullptr) {
            continue;
        }
        const unsigned long value = XGetPixel(pixel, 0, 0) & 0xffffffUL;
        XDestroyImage(pixel);
        if (value != 0 && value != 0xffffffUL) {
            return true;
        }
    }
    return false;
}

long long PeakResidentKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::atoll(line.c_str() + 6);
        }
    }
    return -1;
}

int XErrorsIgnored(Display*, XErrorEvent*) {
    return 0;  // a window that went between two requests
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENTS...]\n", argv[0]);
        return 64;
    }
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "screen_first_frame: no X display\n");
        return 2;
    }
    XSetErrorHandler(XErrorsIgnored);
    const std::set<Window> before = TopLevels(display);
    const long long started = RealtimeMicroseconds();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror("screen_first_frame: exec");
        _exit(127);
    }
    const long long deadline = started + 20 * 1000000LL;
    long long shown = 0;
    while (shown == 0 && RealtimeMicroseconds() < deadline) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "screen_first_frame: %s ended before its first frame\n", argv[1]);
            return 2;
        }
        for (const Window window : TopLevels(display)) {
            if (before.count(window) == 0 && ShowsAFrame(display, window)) {
                shown = RealtimeMicroseconds();
                break;
            }
        }
        if (shown == 0) {
            usleep(500);
        }
    }
    if (shown == 0) {
        std::fprintf(stderr, "screen_first_frame: no frame within 20 s\n");
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
        return 2;
    }
    std::printf("started_us=%lld\nfirst_frame_us=%lld\n", started, shown);
    // A moment later, for what the first frame left to be done afterwards.
    usleep(300000);
    std::printf("peak_rss_kb=%lld\n", PeakResidentKilobytes(child));
    std::fflush(stdout);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    XCloseDisplay(display);
    return 0;
}
