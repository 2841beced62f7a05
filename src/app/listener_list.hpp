#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace saikoro {

// The subscribers of one notifier. A listener may unsubscribe itself or any
// other listener while it is being told, and may subscribe new ones: each
// notification goes to the listeners subscribed when it started that are
// still subscribed when their turn comes.
template <class... Args>
class ListenerList {
 public:
  using Listener = std::function<void(Args...)>;
  using Id = int;

  Id add(Listener listener) {
    const Id id = m_nextId++;
    m_entries.push_back({id, std::make_shared<const Listener>(std::move(listener))});
    return id;
  }

  void remove(Id id) {
    std::erase_if(m_entries, [id](const Entry& e) { return e.id == id; });
  }

  bool empty() const { return m_entries.empty(); }

  void notify(const Args&... args) {
    // The snapshot keeps every listener alive while it runs, even one that
    // unsubscribes itself.
    const std::vector<Entry> snapshot = m_entries;
    for (const Entry& entry : snapshot) {
      if (isSubscribed(entry.id)) {
        (*entry.listener)(args...);
      }
    }
  }

 private:
  struct Entry {
    Id id;
    std::shared_ptr<const Listener> listener;
  };

  bool isSubscribed(Id id) const {
    return std::any_of(m_entries.begin(), m_entries.end(),
                       [id](const Entry& e) { return e.id == id; });
  }

  std::vector<Entry> m_entries;
  Id m_nextId = 1;
};

}  // namespace saikoro
