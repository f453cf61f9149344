#pragma once
// The advert SDK's own thread, on which it raises its notices. Run hands a job to the thread and
// returns once the job has run, so a notice raised during a frame always reaches the main-thread
// queue during that frame: the simulation stays the same from run to run.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace engine {

class SdkThread {
public:
    static SdkThread& Get();
    void Run(std::function<void()> job);
    bool OnThisThread() const { return std::this_thread::get_id() == thread_.get_id(); }
    ~SdkThread();

private:
    SdkThread();
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable done_;
    std::deque<std::function<void()>> jobs_;
    uint64_t submitted_ = 0;
    uint64_t finished_ = 0;
    bool stop_ = false;
    std::thread thread_;  // last: starts once the rest is ready
};

}  // namespace engine
