/*
 * Hands texts through a queue to one worker thread, which writes them one by one, while `WriteNow`
 * writes on the caller's thread. The queue's lock guards the queue and both flags, and the disk
 * lock covers the writing; code that needs both takes the queue's first. The worker and the
 * callers of `Finish` wait on the same condition, so every notification wakes all.
 */
#include "engine/core/FileWriter.h"

#include "engine/core/Files.h"

namespace kelvarin {

FileWriter::FileWriter() : _worker([this] { Work(); }) {}

FileWriter::~FileWriter() {
    {
        const std::scoped_lock lock(_queueLock);
        _stopping = true;
    }
    _changed.notify_all();
    _worker.join();
}

std::shared_ptr<const FileWriter::Ticket> FileWriter::Write(std::filesystem::path file, std::string text) {
    auto ticket = std::make_shared<Ticket>(Outcome::Pending);
    {
        const std::scoped_lock lock(_queueLock);
        DropQueued(file);
        _queue.push_back({std::move(file), std::move(text), ticket});
    }
    _changed.notify_all();
    return ticket;
}

bool FileWriter::WriteNow(const std::filesystem::path& file, std::string_view text) {
    // Both locks are taken in the worker's order, so that a write it has just taken from the queue cannot come after.
    std::unique_lock queue(_queueLock);
    DropQueued(file);
    const std::scoped_lock disk(_diskLock);
    queue.unlock();
    return Files::WriteAtomically(file, text);
}

void FileWriter::Finish() {
    std::unique_lock lock(_queueLock);
    _changed.wait(lock, [this] { return _queue.empty() && !_busy; });
}

void FileWriter::DropQueued(const std::filesystem::path& file) {
    std::erase_if(_queue, [&](const Job& job) {
        if (job.file != file) return false;
        *job.ticket = Outcome::Dropped;
        return true;
    });
}

void FileWriter::Work() {
    std::unique_lock lock(_queueLock);
    while (true) {
        _changed.wait(lock, [this] { return _stopping || !_queue.empty(); });
        // Stopping ends the loop only once the queue is empty, so the destructor's join waits for
        // the remaining writes.
        if (_queue.empty()) return;
        Job job = std::move(_queue.front());
        _queue.pop_front();
        // Keeps `Finish` waiting while the queue is already empty but this file is not yet
        // written.
        _busy = true;
        std::unique_lock disk(_diskLock);
        lock.unlock();
        const bool written = Files::WriteAtomically(job.file, job.text);
        disk.unlock();
        *job.ticket = written ? Outcome::Written : Outcome::Failed;
        lock.lock();
        // The ticket is settled before this, so a caller back from `Finish` finds its outcome
        // decided.
        _busy = false;
        _changed.notify_all();
    }
}

}  // namespace kelvarin
