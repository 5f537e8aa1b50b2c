/*
 * Makes rasters on worker threads, or on the thread that waits for one. Add files a job in one of
 * two queues and wakes a worker, whose Work loop takes urgent jobs first. Workers and Wait both go
 * through Run, where a flag lets just one of them do the making. The queue's lock guards the two
 * queues and the stopping flag, while each job's own lock guards its state and result.
 */
#include "engine/draw/RasterQueue.h"

#include <algorithm>

#include <SDL.h>

namespace kelvarin {

namespace {

/// Frees what SDL keeps for the thread, such as the text of its last error, when the thread ends: SDL does so by
/// itself only for threads that it made.
struct ThreadCleanup {
    ThreadCleanup() = default;
    ThreadCleanup(const ThreadCleanup&) = delete;
    ThreadCleanup& operator=(const ThreadCleanup&) = delete;
    ~ThreadCleanup() { SDL_TLSCleanup(); }
};

}  // namespace

bool RasterQueue::Job::IsDone() const {
    const std::scoped_lock lock(_lock);
    return _done;
}

Raster& RasterQueue::Job::Wait() {
    Run();
    std::unique_lock lock(_lock);
    _finished.wait(lock, [this] { return _done; });
    if (_error) std::rethrow_exception(_error);
    return _raster;
}

void RasterQueue::Job::Run() {
    {
        const std::scoped_lock lock(_lock);
        // Whoever comes second returns at once; in Wait it then sleeps until the first has set
        // _done.
        if (std::exchange(_begun, true)) return;
    }
    Raster raster;
    std::exception_ptr error;
    try {
        // Made without the lock, so that IsDone does not block for as long as the raster takes.
        raster = _make();
    } catch (...) {
        error = std::current_exception();
    }
    {
        const std::scoped_lock lock(_lock);
        _raster = std::move(raster);
        _error = error;
        _done = true;
        // Lets go of what the function captured, since the job itself may be held much longer.
        _make = nullptr;
    }
    _finished.notify_all();
}

RasterQueue::RasterQueue(int threads) {
    for (int i = 0; i < threads; ++i) _workers.emplace_back([this] { Work(); });
}

RasterQueue::~RasterQueue() {
    {
        const std::scoped_lock lock(_lock);
        _stopping = true;
        // Jobs not yet begun are dropped, though a holder can still make one through Wait; those
        // under way are finished before join returns.
        _urgent.clear();
        _later.clear();
    }
    _added.notify_all();
    for (std::thread& worker : _workers) worker.join();
}

int RasterQueue::ThreadsForMachine() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    // hardware_concurrency may return 0, which still gives one thread; 8 cores give 5, and 16 give
    // 8.
    return std::clamp(cores - 3, 1, 8);
}

std::shared_ptr<RasterQueue::Job> RasterQueue::Add(std::function<Raster()> make, bool urgent) {
    auto job = std::make_shared<Job>();
    job->_make = std::move(make);
    job->_urgent = urgent;
    if (_workers.empty()) return job;
    {
        const std::scoped_lock lock(_lock);
        (urgent ? _urgent : _later).push_back(job);
    }
    _added.notify_one();
    return job;
}

void RasterQueue::Hurry(const std::shared_ptr<Job>& job) {
    const std::scoped_lock lock(_lock);
    if (std::exchange(job->_urgent, true)) return;
    // A job that a worker has already taken is in neither queue and stays where it is.
    if (const auto found = std::ranges::find(_later, job); found != _later.end()) {
        _later.erase(found);
        _urgent.push_back(job);
    }
}

void RasterQueue::Work() {
    const ThreadCleanup cleanup;
    for (;;) {
        std::shared_ptr<Job> job;
        {
            std::unique_lock lock(_lock);
            _added.wait(lock, [this] { return _stopping || !_urgent.empty() || !_later.empty(); });
            if (_stopping) return;
            auto& queue = _urgent.empty() ? _later : _urgent;
            job = std::move(queue.front());
            queue.pop_front();
        }
        job->Run();
    }
}

}  // namespace kelvarin
