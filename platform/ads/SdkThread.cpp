#include "platform/ads/SdkThread.h"

namespace engine {

SdkThread& SdkThread::Get() {
    static SdkThread thread;
    return thread;
}

SdkThread::SdkThread() : thread_([this] { Loop(); }) {}

SdkThread::~SdkThread() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SdkThread::Run(std::function<void()> job) {
    if (OnThisThread()) {
        job();
        return;
    }
    std::unique_lock lock(mutex_);
    jobs_.push_back(std::move(job));
    const uint64_t ticket = ++submitted_;
    wake_.notify_one();
    done_.wait(lock, [&] { return finished_ >= ticket; });
}

void SdkThread::Loop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [&] { return stop_ || !jobs_.empty(); });
        if (jobs_.empty()) return;  // stopping, with nothing left to do
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        lock.unlock();
        try {
            job();
        } catch (...) {
            // A job only hands notices to the main thread; nothing of it may take the thread down.
        }
        lock.lock();
        ++finished_;
        done_.notify_all();
    }
}

}  // namespace engine
