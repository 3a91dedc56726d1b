// The threads that run request handlers, so that a handler waiting on the database or
// a password hash never holds up an I/O thread. A coroutine on an I/O thread awaits
// Run(); the job runs on a worker and the coroutine resumes on its own executor.
//
//   WorkerPool workers(32);
//   Reply reply = co_await workers.Run([&] { return router.Dispatch(...); });
//
// A worker that runs out of jobs looks for the next one for a few microseconds before
// it sleeps: under steady traffic the next job usually comes within that time, and
// taking it without a wake-up saves a pair of context switches per request. Only a
// few workers look at once, so an idle server does not burn the machine.
//
// Threads: Run() from any executor; Join() once, from a thread that is not a worker.
#pragma once

#include <utility>  // Asio 1.74's awaitable.hpp uses std::exchange without including it

#include <boost/asio/async_result.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <type_traits>
#include <vector>

namespace server {

class WorkerPool {
 public:
  explicit WorkerPool(size_t threads);
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;
  ~WorkerPool() { Join(); }

  // Runs `job` on a worker and completes with its result on the awaiting coroutine's
  // executor. The job may refer to the coroutine's locals: the coroutine stays
  // suspended until the job has returned.
  template <typename Job>
  boost::asio::awaitable<std::invoke_result_t<Job&>> Run(Job job);

  // Runs the jobs already queued, then ends the workers; later jobs are dropped.
  void Join();

  size_t threads() const { return threads_.size(); }
  size_t busy() const { return busy_.load(std::memory_order_relaxed); }
  size_t queued() const { return queued_.load(std::memory_order_relaxed); }

 private:
  struct Task {
    virtual ~Task() = default;
    virtual void Run() = 0;
  };
  template <typename Fn>
  struct TaskOf final : Task {
    explicit TaskOf(Fn fn) : fn(std::move(fn)) {}
    void Run() override { fn(); }
    Fn fn;
  };

  void Post(std::unique_ptr<Task> task);
  void Work();
  // Looks for a queued job for a short while without the lock.
  void LookBeforeSleeping();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::unique_ptr<Task>> queue_;
  size_t sleeping_ = 0;
  bool joining_ = false;
  std::atomic<size_t> looking_{0};
  std::atomic<size_t> busy_{0};
  std::atomic<size_t> queued_{0};
  std::vector<std::thread> threads_;
};

template <typename Job>
boost::asio::awaitable<std::invoke_result_t<Job&>> WorkerPool::Run(Job job) {
  using Value = std::invoke_result_t<Job&>;
  auto start = [this](auto handler, Job job) {
    auto task = [handler = std::move(handler), job = std::move(job)]() mutable {
      Value value = job();
      auto executor = boost::asio::get_associated_executor(handler);
      boost::asio::post(executor,
                        [handler = std::move(handler), value = std::move(value)]() mutable {
                          std::move(handler)(std::move(value));
                        });
    };
    Post(std::make_unique<TaskOf<decltype(task)>>(std::move(task)));
  };
  return boost::asio::async_initiate<const boost::asio::use_awaitable_t<>, void(Value)>(
      std::move(start), boost::asio::use_awaitable, std::move(job));
}

}  // namespace server
