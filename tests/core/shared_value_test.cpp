#include "core/shared_value.hpp"

#include <gtest/gtest.h>

#include <utility>

namespace saikoro {
namespace {

// Counts the values alive, so a test sees exactly when one is freed.
struct Tracked {
  explicit Tracked(int& alive) : alive(alive) { ++alive; }
  ~Tracked() { --alive; }
  Tracked(const Tracked&) = delete;
  Tracked& operator=(const Tracked&) = delete;
  int& alive;
};

TEST(SharedValueTest, TheLastHolderFreesTheValue) {
  int alive = 0;
  {
    const auto first = SharedValue<Tracked>::make(alive);
    {
      const SharedValue<Tracked> second = first;  // NOLINT: a copy is the point
      EXPECT_TRUE(second == first);
      EXPECT_EQ(&*second, &*first);
    }
    EXPECT_EQ(alive, 1);
  }
  EXPECT_EQ(alive, 0);
}

TEST(SharedValueTest, AssignmentLetsGoOfTheOldValue) {
  int alive = 0;
  auto a = SharedValue<Tracked>::make(alive);
  auto b = SharedValue<Tracked>::make(alive);
  EXPECT_EQ(alive, 2);
  a = b;
  EXPECT_EQ(alive, 1);
  a = a;  // assigning a holder to itself keeps the value
  EXPECT_EQ(alive, 1);
  EXPECT_TRUE(a == b);
}

TEST(SharedValueTest, AMovedFromHolderHoldsNothing) {
  int alive = 0;
  auto a = SharedValue<Tracked>::make(alive);
  const SharedValue<Tracked> b = std::move(a);
  EXPECT_FALSE(static_cast<bool>(a));  // NOLINT: checking the moved-from state
  EXPECT_TRUE(static_cast<bool>(b));
  EXPECT_TRUE(a == SharedValue<Tracked>());
  EXPECT_EQ(alive, 1);
}

}  // namespace
}  // namespace saikoro
