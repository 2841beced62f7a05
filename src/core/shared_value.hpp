#pragma once

#include <cstddef>
#include <utility>

namespace saikoro {

// A value shared by the copies that hold it, freed with the last of them:
// what a std::shared_ptr does, with a plain count instead of an atomic one.
//
// The lists, maps and the log of a run's state are shared this way. Every
// rule copies a state several times, and with std::shared_ptr each copy of
// each list cost an atomic count update, the largest single cost of a rule
// once more than one thread exists (the balance simulator plays runs on
// every core). A run's states belong to one thread at a time: the game
// plays on its one UI thread, and the simulator keeps each run, from its
// first state to its last, on the thread that plays it. Copies of one state
// must therefore never be made or dropped on two threads at once.
template <class T>
class SharedValue {
 public:
  SharedValue() = default;  // holds nothing

  template <class... Args>
  static SharedValue make(Args&&... args) {
    SharedValue shared;
    shared.m_box = new Box{T(std::forward<Args>(args)...), 1};
    return shared;
  }

  SharedValue(const SharedValue& other) noexcept : m_box(other.m_box) {
    if (m_box != nullptr) {
      ++m_box->holders;
    }
  }
  SharedValue(SharedValue&& other) noexcept : m_box(std::exchange(other.m_box, nullptr)) {}
  SharedValue& operator=(const SharedValue& other) noexcept {
    // Counting the new holder first keeps a self-assignment from freeing.
    if (other.m_box != nullptr) {
      ++other.m_box->holders;
    }
    release();
    m_box = other.m_box;
    return *this;
  }
  SharedValue& operator=(SharedValue&& other) noexcept {
    if (this != &other) {
      release();
      m_box = std::exchange(other.m_box, nullptr);
    }
    return *this;
  }
  ~SharedValue() { release(); }

  explicit operator bool() const { return m_box != nullptr; }
  T& operator*() const { return m_box->value; }
  T* operator->() const { return &m_box->value; }

  // True when both hold the very same value (or both hold nothing).
  friend bool operator==(const SharedValue& a, const SharedValue& b) { return a.m_box == b.m_box; }

 private:
// GCC 12 takes a holder count read after another holder let go of the box
// for a read of freed memory, where it cannot see that the count was above 1.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuse-after-free"
#endif
  void release() noexcept {
    if (m_box != nullptr && --m_box->holders == 0) {
      delete m_box;
    }
  }
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ >= 12
#pragma GCC diagnostic pop
#endif

  struct Box {
    T value;
    std::size_t holders;
  };

  Box* m_box = nullptr;
};

}  // namespace saikoro
