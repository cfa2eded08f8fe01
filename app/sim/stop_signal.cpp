/*
 * Keeps the number of the latest stop signal for the running program to poll.
 */
#include "app/sim/stop_signal.h"

#include <csignal>

namespace {

// A type that a signal handler may write safely while the program reads it.
volatile std::sig_atomic_t caught = 0;

extern "C" void onStopSignal(int signal) { caught = signal; }

}  // namespace

void catchStopSignals() {
    std::signal(SIGINT, onStopSignal);
    std::signal(SIGTERM, onStopSignal);
}

int stopSignal() { return caught; }
