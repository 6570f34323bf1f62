// SPDX-FileCopyrightText: 2026 the escalator lesson authors
//
// SPDX-License-Identifier: MIT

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
// Which of kEndingSignals have our handler: not those the program was started ignoring.
bool caught[sizeof kEndingSignals / sizeof kEndingSignals[0]] = {};

extern "C" void OnEndingSignal(int signal) {
    const int saved = errno;
    const char number = static_cast<char>(signal);
    // Async-signal-safe; when the pipe is full, an end is on its way already.
    [[maybe_unused]] const ssize_t n = write(pipeEnds[1], &number, 1);
    errno = saved;
}

}  // namespace

void CatchEndingSignals() {
    // A message written to a closed pipe (standard error of a terminal that is gone) costs
    // only the message, not the lesson.
    std::signal(SIGPIPE, SIG_IGN);
    if (pipeEnds[0] >= 0 || pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0) {
        return;  // caught already, or the signals keep their default
    }
    struct sigaction action {};
    action.sa_handler = OnEndingSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < sizeof kEndingSignals / sizeof kEndingSignals[0]; ++i) {
        const int signal = kEndingSignals[i];
        struct sigaction before {};
        sigaction(signal, nullptr, &before);
        // Started by nohup, or in the background of a shell without job control: the
        // hang-up and Ctrl+C are not the program's to take. An end is always.
        if (signal != SIGTERM && before.sa_handler == SIG_IGN) {
            continue;
        }
        caught[i] = sigaction(signal, &action, nullptr) == 0;
    }
}

SignalEnd::SignalEnd(std::function<void()> end) : end_(std::move(end)) {
    CatchEndingSignals();
    if (pipeEnds[0] < 0) {
        return;
    }
    // A signal that came before is in the pipe already: the first turn of the event loop
    // ends the lesson.
    notifier_ = new QSocketNotifier(pipeEnds[0], QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] {
        char numbers[16];
        while (read(pipeEnds[0], numbers, sizeof numbers) > 0) {
        }
        end_();
    });
}

SignalEnd::~SignalEnd() {
    if (pipeEnds[0] < 0) {
        return;
    }
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    for (std::size_t i = 0; i < sizeof kEndingSignals / sizeof kEndingSignals[0]; ++i) {
        if (caught[i]) {
            sigaction(kEndingSignals[i], &standard, nullptr);
            caught[i] = false;
        }
    }
    delete notifier_;
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}
