#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace kelvarin {

/// Writes files atomically on a thread of its own, so that a frame never waits for the disk to flush. Writes are made
/// in the order they were asked for, and one that is asked for now waits for the one under way, so a file never ends
/// up holding an older text than the last one given for it.
class FileWriter {
public:
    /// How a queued write went: dropped when a newer text for the same file came before it was begun.
    enum class Outcome { Pending, Written, Failed, Dropped };
    using Ticket = std::atomic<Outcome>;

    FileWriter();
    /// Finishes what is queued.
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    /// Queues the text for the file. A text queued for the same file before and not yet begun is dropped.
    std::shared_ptr<const Ticket> Write(std::filesystem::path file, std::string text);
    /// Writes at once, after the write under way if any, and drops what is queued for the file.
    [[nodiscard]] bool WriteNow(const std::filesystem::path& file, std::string_view text);
    /// Waits until everything queued is written.
    void Finish();

private:
    /// A text waiting for its file.
    struct Job {
        std::filesystem::path file;
        std::string text;
        std::shared_ptr<Ticket> ticket;
    };

    void Work();
    /// Drops what is queued for the file; the queue's lock is held.
    void DropQueued(const std::filesystem::path& file);

    std::mutex _queueLock;
    std::condition_variable _changed;
    std::deque<Job> _queue;
    bool _busy = false;
    bool _stopping = false;
    /// Held while a file is written, by the worker or by `WriteNow`.
    std::mutex _diskLock;
    std::thread _worker;
};

}  // namespace kelvarin
