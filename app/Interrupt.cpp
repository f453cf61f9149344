/*
 * Keeps the first SIGINT or SIGTERM in an atomic that normal code polls, and can later end the
 * process through the signal's default action.
 */
#include "app/Interrupt.h"

#include <pthread.h>

#include <atomic>
#include <csignal>
#include <cstdlib>

namespace samcity {
namespace {

std::atomic<int> pending{0};
pthread_t mainThread;

void OnSignal(int signal) {
    int none = 0;
    const bool first = pending.compare_exchange_strong(none, signal);
    // The system may pick any thread for the signal. Run again on the main thread, the handler
    // finds pending set and sends nothing more.
    if (first && !pthread_equal(pthread_self(), mainThread)) pthread_kill(mainThread, signal);
}

}  // namespace

void InstallInterruptHandlers() {
    // Set before the handlers are installed, because OnSignal reads it.
    mainThread = pthread_self();
    struct sigaction action{};
    action.sa_handler = OnSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = 0;  // no SA_RESTART: a blocking read returns, and the runner looks at the signal
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);
}

int PendingSignal() { return pending.load(); }

void ThrowIfInterrupted() {
    if (const int signal = pending.load()) throw Interrupted{signal};
}

void EndBySignal(int signal) {
    std::signal(signal, SIG_DFL);
    std::raise(signal);
    // Reached only if raise returns; SIGINT then gives 130.
    std::_Exit(128 + signal);
}

}  // namespace samcity
