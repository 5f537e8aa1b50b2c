#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/draw/Bitmap.h"

namespace kelvarin {

/// Pixels made off the main thread, ready to be packed: the part of a raster that shows, with a border of one pixel
/// around it for filtering, and what that part covers in the raster's own measure.
struct Raster {
    /// Empty when nothing shows.
    std::optional<Bitmap> pixels;
    Rect box;
};

/// Threads that only rasterise: they take jobs that make pixels and touch nothing of the scene or of SDL's renderer,
/// and hand the rasters back to the main thread, which packs and uploads them. A job that is needed for the frame
/// under way goes before those that prepare later ones.
class RasterQueue {
public:
    /// Something to rasterise, and what became of it.
    class Job {
    public:
        bool IsDone() const;
        /// Waits for it, doing it on the calling thread if no worker has begun it. Throws what the job threw.
        Raster& Wait();

    private:
        friend class RasterQueue;
        /// Runs it unless another thread has begun it; the queue's lock is not held.
        void Run();

        std::function<Raster()> _make;
        mutable std::mutex _lock;
        std::condition_variable _finished;
        bool _begun = false;
        bool _done = false;
        bool _urgent = false;
        Raster _raster;
        std::exception_ptr _error;
    };

    /// With no threads every job is done where it is waited for.
    explicit RasterQueue(int threads);
    ~RasterQueue();
    RasterQueue(const RasterQueue&) = delete;
    RasterQueue& operator=(const RasterQueue&) = delete;

    /// Threads that suit this machine: one core is left to the main thread, and a few more to the graphics driver.
    static int ThreadsForMachine();

    /// `urgent` puts it before every job that is not.
    std::shared_ptr<Job> Add(std::function<Raster()> make, bool urgent);
    /// Moves a job that is still waiting before those that are not urgent.
    void Hurry(const std::shared_ptr<Job>& job);

private:
    void Work();

    std::mutex _lock;
    std::condition_variable _added;
    std::deque<std::shared_ptr<Job>> _urgent;
    std::deque<std::shared_ptr<Job>> _later;
    bool _stopping = false;
    std::vector<std::thread> _workers;
};

}  // namespace kelvarin
