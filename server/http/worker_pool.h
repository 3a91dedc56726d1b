// The threads that run request handlers, so that a handler waiting on the database or
// a password hash never holds up an I/O thread. A coroutine on an I/O thread awaits
// Run(); the job runs on a worker and the coroutine resumes on its own executor.
//
//   WorkerPool workers(32);
//   Reply reply = co_await workers.Run([&] { return router.Dispatch(...); });
//
// Threads: Run() from any executor; Join() once, from a thread that is not a worker.
#pragma once

#include <utility>  // Asio 1.74's awaitable.hpp uses std::exchange without including it

#include <boost/asio/async_result.hpp>
#include <boost/asio/awaitable.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <atomic>
#include <cstddef>
#include <type_traits>

namespace server {

class WorkerPool {
 public:
  explicit WorkerPool(size_t threads) : threads_(threads), pool_(threads) {}
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  // Runs `job` on a worker and completes with its result on the awaiting coroutine's
  // executor. The job may refer to the coroutine's locals: the coroutine stays
  // suspended until the job has returned.
  template <typename Job>
  boost::asio::awaitable<std::invoke_result_t<Job&>> Run(Job job);

  // Waits for the queued jobs to finish; later jobs are never run.
  void Join() { pool_.join(); }

  size_t threads() const { return threads_; }
  size_t busy() const { return busy_.load(std::memory_order_relaxed); }
  size_t queued() const { return queued_.load(std::memory_order_relaxed); }

 private:
  size_t threads_;
  boost::asio::thread_pool pool_;
  std::atomic<size_t> busy_{0};
  std::atomic<size_t> queued_{0};
};

template <typename Job>
boost::asio::awaitable<std::invoke_result_t<Job&>> WorkerPool::Run(Job job) {
  using Value = std::invoke_result_t<Job&>;
  auto start = [this](auto handler, Job job) {
    queued_.fetch_add(1, std::memory_order_relaxed);
    boost::asio::post(pool_, [this, handler = std::move(handler), job = std::move(job)]() mutable {
      queued_.fetch_sub(1, std::memory_order_relaxed);
      busy_.fetch_add(1, std::memory_order_relaxed);
      Value value = job();
      busy_.fetch_sub(1, std::memory_order_relaxed);
      auto executor = boost::asio::get_associated_executor(handler);
      boost::asio::post(executor, [handler = std::move(handler), value = std::move(value)]() mutable {
        std::move(handler)(std::move(value));
      });
    });
  };
  return boost::asio::async_initiate<const boost::asio::use_awaitable_t<>, void(Value)>(
      std::move(start), boost::asio::use_awaitable, std::move(job));
}

}  // namespace server
