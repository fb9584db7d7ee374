#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

// Writes files on a worker thread, so that the main loop never waits for a disk: each write is the atomic
// write of WriteFileAtomic (temporary file, flush, fsync, rename, optional backup). One write runs at a
// time; a queued write of a file that has not started yet is replaced by a newer one of the same file
// (the newest content wins). Waiting, and the destructor, let every queued write finish.
class BackgroundFileWriter {
public:
    // Builds the content on the worker (so that the main loop only hands over a snapshot).
    using Content = std::function<std::string()>;

    BackgroundFileWriter() = default;
    ~BackgroundFileWriter();
    BackgroundFileWriter(const BackgroundFileWriter&) = delete;
    BackgroundFileWriter& operator=(const BackgroundFileWriter&) = delete;

    void Submit(std::filesystem::path path, Content content, bool keepBackup);
    // Returns once nothing is queued or being written.
    void WaitIdle();
    // The last finished write failed (it stays so until a write succeeds).
    bool LastWriteFailed() const { return lastFailed_.load(); }

private:
    struct Job {
        std::filesystem::path path;
        Content content;
        bool keepBackup = false;
    };

    void Run();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Job> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::atomic<bool> lastFailed_{false};
    std::thread worker_;  // started by the first Submit
};

}  // namespace engine
