/*
 * Pins down two random sources: ScriptedRng, which hands out queued draws in order and throws
 * ScriptError when a request does not fit the next one, and DefaultRng, which is seeded and
 * repeatable. Scripted draws keep their type, and a fallback source, if set, answers once the
 * queue is empty.
 */
#include "core/rng.hpp"

#include <gtest/gtest.h>

namespace saikoro {
namespace {

TEST(ScriptedRng, AnswersInOrder) {
  ScriptedRng rng{2, 0.5, 0};
  EXPECT_EQ(rng.nextInt(6), 2);
  EXPECT_DOUBLE_EQ(rng.nextDouble(), 0.5);
  EXPECT_EQ(rng.nextInt(1), 0);
  EXPECT_EQ(rng.remaining(), 0u);
}

TEST(ScriptedRng, RefusesADrawThatDoesNotFit) {
  struct Case {
    const char* what;
    ScriptedRng::Draw scripted;
    bool askInt;
    const char* messagePart;
  };
  const Case cases[] = {
      {"double asked, int scripted", 3, false, "integer 3"},
      {"int asked, double scripted", 0.25, true, "0.25"},
      {"int not below n", 6, true, "not in 0..5"},
      {"negative int", -1, true, "not in 0..5"},
  };
  for (const Case& c : cases) {
    ScriptedRng rng;
    // Pushes by the type the variant holds, so the 3 is queued as an integer and not converted to
    // 3.0.
    std::visit(
        [&](auto v) {
          if constexpr (std::is_same_v<decltype(v), int>) {
            rng.pushInt(v);
          } else {
            rng.pushDouble(v);
          }
        },
        c.scripted);
    // A try block instead of EXPECT_THROW, because the message is checked too.
    try {
      if (c.askInt) {
        rng.nextInt(6);
      } else {
        rng.nextDouble();
      }
      ADD_FAILURE() << c.what << ": no error";
    } catch (const ScriptError& e) {
      EXPECT_NE(std::string(e.what()).find(c.messagePart), std::string::npos)
          << c.what << ": " << e.what();
    }
  }
}

TEST(ScriptedRng, RefusesADrawFromAnEmptyQueue) {
  ScriptedRng rng;
  EXPECT_THROW(rng.nextInt(3), ScriptError);
  EXPECT_THROW(rng.nextDouble(), ScriptError);
}

TEST(ScriptedRng, FallsBackToItsSourceWhenTheQueueIsEmpty) {
  ScriptedRng rng{1};
  rng.setFallback(std::make_unique<DefaultRng>(7));
  EXPECT_EQ(rng.nextInt(2), 1);
  const int fromFallback = rng.nextInt(10);
  // Only the range is checked, since the value depends on the generator.
  EXPECT_GE(fromFallback, 0);
  EXPECT_LT(fromFallback, 10);
}

TEST(DefaultRng, SameSeedSameDrawsWithinRange) {
  DefaultRng a(42);
  DefaultRng b(42);
  for (int i = 0; i < 1000; ++i) {
    const int x = a.nextInt(6);
    EXPECT_EQ(x, b.nextInt(6));
    EXPECT_GE(x, 0);
    EXPECT_LT(x, 6);
    const double d = a.nextDouble();
    EXPECT_EQ(d, b.nextDouble());
    EXPECT_GE(d, 0.0);
    EXPECT_LT(d, 1.0);
  }
}

}  // namespace
}  // namespace saikoro
