#include "transcription/SerialExecutor.h"

namespace quorvel {

SerialExecutor::SerialExecutor()
    : m_queue(std::make_shared<Queue>())
    , m_thread(&SerialExecutor::loop, m_queue)
{
}

SerialExecutor::~SerialExecutor()
{
    {
        std::lock_guard lock(m_queue->mutex);
        m_queue->stopping = true;
    }
    m_queue->wake.notify_all();
    // The last owner may let go from inside a job on the worker; a thread cannot join itself,
    // so it is left to finish on its own, holding only the shared queue.
    if (isWorkerThread())
        m_thread.detach();
    else
        m_thread.join();
}

void SerialExecutor::runAndWait(const std::function<void()>& work)
{
    if (isWorkerThread()) {
        work();
        return;
    }
    std::packaged_task<void()> task(work);
    std::future<void> done = task.get_future();
    {
        std::lock_guard lock(m_queue->mutex);
        m_queue->jobs.emplace_back([&task] { task(); });
    }
    m_queue->wake.notify_one();
    done.get();
}

void SerialExecutor::loop(std::shared_ptr<Queue> queue)
{
    for (;;) {
        std::function<void()> work;
        {
            std::unique_lock lock(queue->mutex);
            queue->wake.wait(lock, [&] { return queue->stopping || !queue->jobs.empty(); });
            if (queue->jobs.empty())
                return;
            work = std::move(queue->jobs.front());
            queue->jobs.pop_front();
        }
        work();
    }
}

} // namespace quorvel
