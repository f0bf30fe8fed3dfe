#pragma once

#include <utility>
#include <vector>

#include <boost/function.hpp>

namespace hst {

class Component;

// A multicast event: handlers run synchronously in the order they were added. A handler removed or
// added while the event runs takes effect from the next raise.
template <class Args>
class Event {
 public:
  using Handler = boost::function<void(Component& sender, Args& e)>;

  // A token for Remove, never 0.
  int Add(const Handler& handler) {
    m_handlers.emplace_back(++m_last, handler);
    return m_last;
  }
  void Remove(int token) {
    for (auto it = m_handlers.begin(); it != m_handlers.end(); ++it) {
      if (it->first == token) {
        m_handlers.erase(it);
        return;
      }
    }
  }
  void Clear() { m_handlers.clear(); }
  bool Empty() const { return m_handlers.empty(); }
  int Count() const { return static_cast<int>(m_handlers.size()); }

  void Raise(Component& sender, Args& e) const {
    const std::vector<std::pair<int, Handler>> copy = m_handlers;
    for (const auto& h : copy)
      h.second(sender, e);
  }

 private:
  std::vector<std::pair<int, Handler>> m_handlers;
  int m_last = 0;
};

}  // namespace hst
