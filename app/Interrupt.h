#pragma once
// SIGINT and SIGTERM end the runner cleanly: the handler only records the signal (and passes it on
// to the main thread, so a blocking read there returns); the runner looks for it between frames and
// script lines and throws Interrupted, which unwinds to main past every destructor (a --fresh save
// folder is removed on the way), and main then ends the process by that same signal.
namespace samcity {

struct Interrupted {  // deliberately not a std::exception: nothing on the way catches it
    int signal;
};

void InstallInterruptHandlers();  // from the main thread, once
int PendingSignal();              // 0, or the signal that came
void ThrowIfInterrupted();
[[noreturn]] void EndBySignal(int signal);

}  // namespace samcity
