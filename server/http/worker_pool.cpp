#include "server/http/worker_pool.h"

#include <chrono>

namespace server {
namespace {

// About the time a kept-alive client takes to send its next request on loopback.
constexpr auto kLookTime = std::chrono::microseconds(50);
constexpr size_t kMaxLooking = 2;

}  // namespace

WorkerPool::WorkerPool(size_t threads) {
  for (size_t i = 0; i < threads; ++i)
    threads_.emplace_back([this] { Work(); });
}

void WorkerPool::Join() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (joining_)
      return;
    joining_ = true;
  }
  wake_.notify_all();
  for (std::thread& thread : threads_)
    thread.join();
}

void WorkerPool::Post(std::unique_ptr<Task> task) {
  bool wake = false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (joining_)
      return;
    queue_.push_back(std::move(task));
    queued_.fetch_add(1, std::memory_order_relaxed);
    wake = sleeping_ > 0;
  }
  // A looking worker takes the job without being woken; it checks the queue under
  // the lock before it sleeps, so the job cannot be missed.
  if (wake && looking_.load() == 0)
    wake_.notify_one();
}

void WorkerPool::LookBeforeSleeping() {
  if (looking_.fetch_add(1) < kMaxLooking) {
    auto until = std::chrono::steady_clock::now() + kLookTime;
    while (queued_.load(std::memory_order_relaxed) == 0 &&
           std::chrono::steady_clock::now() < until) {
      std::this_thread::yield();
    }
  }
  looking_.fetch_sub(1);
}

void WorkerPool::Work() {
  for (;;) {
    LookBeforeSleeping();
    std::unique_ptr<Task> task;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      ++sleeping_;
      wake_.wait(lock, [this] { return !queue_.empty() || joining_; });
      --sleeping_;
      if (queue_.empty())
        return;
      task = std::move(queue_.front());
      queue_.pop_front();
      queued_.fetch_sub(1, std::memory_order_relaxed);
      // Jobs posted while a worker was looking woke nobody; pass the wake on.
      if (!queue_.empty() && sleeping_ > 0)
        wake_.notify_one();
    }
    busy_.fetch_add(1, std::memory_order_relaxed);
    task->Run();
    busy_.fetch_sub(1, std::memory_order_relaxed);
  }
}

}  // namespace server
