#pragma once
// The simulated attribution SDK: the one start-up call the game makes. Nothing is passed and
// nothing is read back; the call is counted per run and written to the trace.
namespace engine {

class Attribution {
public:
    static void Start();
    static int starts();  // in this run

    // Forgets the run's state; the simulator calls it when an application run starts or ends.
    static void ResetRun();
};

}  // namespace engine
