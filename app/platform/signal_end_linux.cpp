#include "signal_end.h"

#include <QSocketNotifier>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

namespace {

constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP};

// The pipe's ends: written by the handler, read by the event loop.
int pipeEnds[2] = {-1, -1};

extern "C" void OnEndingSignal(int signal) {
    const int saved = errno;
    const char number = static_cast<char>(signal);
    // Async-signal-safe; when the pipe is full, an end is on its way already.
    [[maybe_unused]] const ssize_t n = write(pipeEnds[1], &number, 1);
    errno = saved;
}

}  // namespace

SignalEnd::SignalEnd(std::function<void()> end) : end_(std::move(end)) {
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;  // the signals keep their default: the program ends without writing
    }
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char numbers[16];
        while (read(pipeEnds[0], numbers, sizeof numbers) > 0) {
        }
        end_();
    });
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int signal : kEndingSignals) {
        sigaction(signal, &action, nullptr);
    }
}

SignalEnd::~SignalEnd() {
    if (notifier_ == nullptr) {
        return;
    }
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    for (const int signal : kEndingSignals) {
        sigaction(signal, &standard, nullptr);
    }
    delete notifier_;
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}
