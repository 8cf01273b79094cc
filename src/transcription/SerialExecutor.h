#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>

namespace quorvel {

// One worker thread that runs submitted work in order; callers from any thread wait their turn.
class SerialExecutor {
public:
    SerialExecutor();
    ~SerialExecutor();
    SerialExecutor(const SerialExecutor&) = delete;
    SerialExecutor& operator=(const SerialExecutor&) = delete;

    // Runs work on the worker and waits for it. Called from the worker itself, it runs inline,
    // so work that re-enters the executor cannot deadlock.
    void runAndWait(const std::function<void()>& work);
    bool isWorkerThread() const { return std::this_thread::get_id() == m_thread.get_id(); }

private:
    // Owned jointly with the worker, which may outlive this object (see the destructor).
    struct Queue {
        std::mutex mutex;
        std::condition_variable wake;
        std::deque<std::function<void()>> jobs;
        bool stopping = false;
    };
    static void loop(std::shared_ptr<Queue> queue);

    std::shared_ptr<Queue> m_queue;
    std::thread m_thread;
};

} // namespace quorvel
