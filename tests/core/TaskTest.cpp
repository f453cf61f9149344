// Tasks: asynchronous operations that resume on the main thread (Task.h).
#include "CoreTestSupport.h"

#include "platform/core/Task.h"

#include <stdexcept>
#include <thread>

namespace coretest {
namespace {

using TaskTest = CoreTest;

Task<int> Inner(TaskCompletion<int> source, bool fail) {
    const int v = co_await source;
    if (fail) throw std::runtime_error("boom");
    co_return v * 2;
}

Task<> Outer(TaskCompletion<int> source, bool fail, std::vector<std::string>* log) {
    try {
        const int v = co_await Inner(source, fail);
        log->push_back("got " + std::to_string(v));
    } catch (const std::exception& e) {
        log->push_back(std::string("caught ") + e.what());
    }
}

Task<> Record(TaskCompletion<int> source, int* got, std::thread::id* on) {
    *got = co_await source;
    *on = std::this_thread::get_id();
}

TEST_F(TaskTest, AWaitingTaskResumesOnTheMainThreadAtTheEndOfTheFrameAfterCompletion) {
    TaskCompletion<int> source;
    int got = 0;
    std::thread::id on;
    Task<> task = Record(source, &got, &on);
    EXPECT_FALSE(task.IsCompleted());

    std::thread worker([source]() mutable { source.SetResult(7); });
    worker.join();
    EXPECT_FALSE(task.IsCompleted()) << "completed elsewhere, resumed only by the main-thread queue";
    Frames();
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(got, 7);
    EXPECT_EQ(on, std::this_thread::get_id());

    // A completion that is already done when awaited goes on at once.
    TaskCompletion<int> done;
    done.SetResult(3);
    Task<> immediate = Record(done, &got, &on);
    EXPECT_TRUE(immediate.IsCompleted());
    EXPECT_EQ(got, 3);
}

TEST_F(TaskTest, ResultsAndErrorsReachTheAwaitingTaskAndOnlyUnawaitedErrorsAreLogged) {
    std::vector<std::string> log;
    TaskCompletion<int> a, b;
    Outer(a, false, &log);  // dropped at once: runs on by itself
    Outer(b, true, &log);
    a.SetResult(4);
    b.SetResult(4);
    Frames();
    EXPECT_EQ(log, (std::vector<std::string>{"got 8", "caught boom"}));
    EXPECT_TRUE(Traced(TraceKind::Error).empty());

    // Nobody awaits these: the error is one error line, a cancellation none.
    TaskCompletion<int> c, d;
    Inner(c, true);
    Inner(d, false);
    c.SetResult(1);
    d.Cancel();
    Frames();
    EXPECT_EQ(Traced(TraceKind::Error), (std::vector<std::string>{"asynchronous operation failed: boom"}));
}

TEST_F(TaskTest, CancelEndsTheWaitAtOnceEvenWhenAResultIsOnItsWay) {
    std::vector<std::string> log;
    TaskCompletion<int> source;
    Outer(source, false, &log);
    source.SetResult(5);  // resumption posted for the end of the next frame
    source.Cancel();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].rfind("caught the operation was canceled", 0), 0u) << log[0];
    Frames();
    EXPECT_EQ(log.size(), 1u) << "the posted resumption finds the wait already over";
}

}  // namespace
}  // namespace coretest
