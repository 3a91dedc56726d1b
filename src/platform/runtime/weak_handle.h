// A reference to an owner that a callback may hold without keeping the owner alive: Get()
// answers null once the owner's factory is gone or has invalidated its handles. The
// factory is the owner's last member, so it is destroyed first and no handle can reach a
// half-destroyed owner (Chromium's WeakPtrFactory rule).
//
//   WeakHandleFactory<Login> weak_factory_{this};  // the last member
//   auto weak = weak_factory_.GetWeakHandle();
//   Enqueue([weak] { if (Login* login = weak.Get()) login->Resume(); });
//
// Threads: handles may be copied and carried on any thread; Get(), GetWeakHandle() and
// the factory's invalidation and destruction happen on the owner's thread only.
#pragma once

#include <memory>

namespace platform {

template <typename T>
class WeakHandleFactory;

template <typename T>
class WeakHandle {
 public:
  WeakHandle() = default;

  // The owner, or null once it has gone.
  T* Get() const { return alive_.expired() ? nullptr : owner_; }

 private:
  friend class WeakHandleFactory<T>;
  WeakHandle(std::weak_ptr<const void> alive, T* owner) : alive_(std::move(alive)), owner_(owner) {}

  std::weak_ptr<const void> alive_;
  T* owner_ = nullptr;
};

template <typename T>
class WeakHandleFactory {
 public:
  explicit WeakHandleFactory(T* owner) : owner_(owner) {}
  WeakHandleFactory(const WeakHandleFactory&) = delete;
  WeakHandleFactory& operator=(const WeakHandleFactory&) = delete;

  WeakHandle<T> GetWeakHandle() const {
    // Made on the first request: most owners (every widget node) are never asked.
    if (alive_ == nullptr)
      alive_ = std::make_shared<const bool>(true);
    return WeakHandle<T>(alive_, owner_);
  }

  // Expires every handle given out so far; later requests get fresh ones.
  void InvalidateHandles() { alive_.reset(); }

 private:
  T* const owner_;
  mutable std::shared_ptr<const void> alive_;
};

}  // namespace platform
