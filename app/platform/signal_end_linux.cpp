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
    if (pipeEnds[0] >= 0) {
        return;  // caught already
    }
    // Without a pipe the signals keep their default, which ends the program too.
    if (pipe2(pipeEnds, O_CLOEXEC | O_NONBLOCK) == 0) {
        struct sigaction action {};
        action.sa_handler = OnEndingSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (const int signal : kEndingSignals) {
            struct sigaction before {};
            sigaction(signal, nullptr, &before);
            // Started by nohup, or in the background of a shell without job control: the
            // hang-up and Ctrl+C are not the program's to take. An end is always.
            if (signal != SIGTERM && before.sa_handler == SIG_IGN) {
                continue;
            }
            sigaction(signal, &action, nullptr);
        }
    }
    // Blocked in the mask the program was started with (a service manager's, a parent's
    // that forgot it), an end would wait for ever. Unblocked once caught, so one that is
    // waiting already comes to the handler; the threads Qt starts later inherit it.
    sigset_t ending;
    sigemptyset(&ending);
    for (const int signal : kEndingSignals) {
        sigaddset(&ending, signal);
    }
    sigprocmask(SIG_UNBLOCK, &ending, nullptr);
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
    // The handlers stay to the process's end, and the pipe with them: a second ending
    // signal on the way out (as `timeout` sends one to the process and one to its group)
    // is one more byte nobody reads, not a death by the signal in place of status 0.
    delete notifier_;
}
