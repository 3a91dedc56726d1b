#include "platform/runtime/weak_handle.h"

#include <gtest/gtest.h>

#include <memory>

namespace platform {
namespace {

struct Owner {
  int value = 7;
  WeakHandleFactory<Owner> weak_factory{this};
};

// A handle reaches its owner until the owner is destroyed or invalidates its handles; a
// handle taken after the invalidation reaches it again, and an empty handle reaches nothing.
TEST(WeakHandleTest, ExpiresWithItsOwnerOrOnInvalidation) {
  EXPECT_EQ(WeakHandle<Owner>().Get(), nullptr);

  auto owner = std::make_unique<Owner>();
  const WeakHandle<Owner> first = owner->weak_factory.GetWeakHandle();
  const WeakHandle<Owner> copy = first;
  ASSERT_EQ(first.Get(), owner.get());
  EXPECT_EQ(copy.Get()->value, 7);

  owner->weak_factory.InvalidateHandles();
  EXPECT_EQ(first.Get(), nullptr);
  EXPECT_EQ(copy.Get(), nullptr);
  const WeakHandle<Owner> later = owner->weak_factory.GetWeakHandle();
  EXPECT_EQ(later.Get(), owner.get());

  owner.reset();
  EXPECT_EQ(later.Get(), nullptr);
}

}  // namespace
}  // namespace platform
