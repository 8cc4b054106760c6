/*
 * Runs work on up to four threads and calls back once it is done. Jobs::Run shares one Job::State
 * between the queue, the returned handle and, if there is a callback, a completion entry; whoever
 * claims it first, a worker or a caller of Finish, does the work. DeliverCompletions goes through
 * the entries in order of request and calls those whose job has finished. FinishAll drains the
 * queue before it drops the callbacks still waiting.
 */
#include "Engine/Core/Jobs.h"

#include "Engine/Core/App.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/RunStatic.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Engine {

struct Job::State {
    std::function<void()> work;
    std::atomic<bool> taken = false;
    std::atomic<bool> finished = false;

    void RunUnlessTaken() {
        if (taken.exchange(true)) return;
        // Moving the function out destroys its captures before `finished` is set, so they are gone
        // by the time a waiting thread goes on.
        Guard({}, std::exchange(work, nullptr));
        finished = true;
        finished.notify_all();
    }
};

bool Job::IsFinished() const { return !state_ || state_->finished; }

void Job::Finish() const {
    if (!state_) return;
    state_->RunUnlessTaken();
    // Needed when a worker took the job first and is still busy. Work must not finish its own job,
    // or it would wait here for itself.
    state_->finished.wait(false);
}

namespace {

/// Threads start as they are needed, and finish the queue before they stop.
class WorkerPool {
public:
    void Add(std::shared_ptr<Job::State> job) {
        const std::scoped_lock lock(mutex_);
        queue_.push_back(std::move(job));
        // idle_ still counts woken workers that have yet to take a job, hence the comparison with
        // the queue: with one idle and two queued, another thread starts.
        if (queue_.size() > idle_ && threads_.size() < kMostThreads) {
            threads_.emplace_back([this](const std::stop_token& stop) { Work(stop); });
        }
        wake_.notify_one();
    }

    void Drain() { threads_.clear(); }

private:
    static constexpr size_t kMostThreads = 4;

    void Work(const std::stop_token& stop) {
        while (const auto job = Take(stop)) job->RunUnlessTaken();
    }

    std::shared_ptr<Job::State> Take(const std::stop_token& stop) {
        std::unique_lock lock(mutex_);
        ++idle_;
        // After a stop request this still answers true while jobs are queued, so a worker leaves
        // only once the queue is empty.
        const bool hasJob = wake_.wait(lock, stop, [this] { return !queue_.empty(); });
        --idle_;
        if (!hasJob) return nullptr;
        auto job = std::move(queue_.front());
        queue_.pop_front();
        return job;
    }

    std::mutex mutex_;
    std::condition_variable_any wake_;
    std::deque<std::shared_ptr<Job::State>> queue_;
    size_t idle_ = 0;
    // Declared last to be destroyed first: the threads are joined while the members they use still
    // exist.
    std::vector<std::jthread> threads_;
};

struct Completion {
    Job job;
    Callback<> callback;
};

RunStatic<WorkerPool> pool;
RunStatic<std::vector<Completion>> completions;

} // namespace

Job Jobs::Run(std::function<void()> work, Callback<> done) {
    const auto state = std::make_shared<Job::State>();
    state->work = std::move(work);
    pool->Add(state);
    if (done) completions->push_back({Job(state), std::move(done)});
    return Job(state);
}

void Jobs::Later(Callback<> callback) { completions->push_back({Job(), std::move(callback)}); }

void Jobs::DeliverCompletions() {
    // What these callbacks ask for in turn waits for the next frame.
    for (size_t i = 0, count = completions->size(); i < count; ++i) {
        const Job job = (*completions)[i].job;
        if (App::Options().fixedClock) job.Finish();
        if (!job.IsFinished()) continue;
        // Taken out before the call, which may add completions and so move the vector's storage.
        // The emptied entry is then erased below.
        const Callback<> callback = std::exchange((*completions)[i].callback, nullptr);
        Guard(callback.Owner(), callback);
    }
    std::erase_if(*completions, [](const Completion& completion) { return !completion.callback; });
}

void Jobs::FinishAll() {
    pool->Drain();
    completions->clear();
}

} // namespace Engine
