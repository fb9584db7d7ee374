/*
 * Runs file writes one after another on a worker thread. Submit queues a job or merges it into a
 * waiting one for the same path, and Run takes jobs from the front. The mutex guards the queue and
 * the two plain flags; one condition variable wakes both the worker and the callers of WaitIdle.
 */
#include "engine/io/BackgroundFileWriter.h"

#include <algorithm>
#include <utility>

#include "engine/io/FileIo.h"

namespace engine {

BackgroundFileWriter::~BackgroundFileWriter() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    changed_.notify_all();
    if (worker_.joinable()) {
        worker_.join();
    }
}

void BackgroundFileWriter::Submit(std::filesystem::path path, Content content, bool keepBackup) {
    {
        std::lock_guard lock(mutex_);
        auto queued =
            std::find_if(queue_.begin(), queue_.end(), [&path](const Job& job) { return job.path == path; });
        // A merged job keeps its place in the queue. A job being written has already left the
        // queue, so a new Submit for its path is queued behind it.
        if (queued != queue_.end()) {
            queued->content = std::move(content);
            // When either write must leave the backup as it is, the merged one does too.
            queued->keepBackup = queued->keepBackup && keepBackup;
        } else {
            queue_.push_back(Job{std::move(path), std::move(content), keepBackup});
        }
        if (!worker_.joinable()) {
            worker_ = std::thread([this] { Run(); });
        }
    }
    changed_.notify_all();
}

void BackgroundFileWriter::WaitIdle() {
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

void BackgroundFileWriter::Run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        changed_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
        if (queue_.empty()) {
            return;  // stopping, and everything queued is written
        }
        Job job = std::move(queue_.front());
        queue_.pop_front();
        // Set before the lock is released; otherwise WaitIdle could see an empty queue and return
        // during the write.
        busy_ = true;
        lock.unlock();
        const std::string text = job.content();
        const bool ok = WriteFileAtomic(job.path, text, job.keepBackup);
        lastFailed_.store(!ok);
        lock.lock();
        busy_ = false;
        changed_.notify_all();
    }
}

}  // namespace engine
