#pragma once

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include <boost/function.hpp>
#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

namespace ldr {

class EventManager;

// One event of the hub: a list of subscribers, added and removed under the hub's lock. A raise takes the
// current list (a shared snapshot, no allocation) under the lock and calls the subscribers outside it, in
// the order they were added, so a subscriber may add, remove or raise. One removed is not called again,
// even by a raise under way; one added counts from the next raise. An exception of a subscriber ends the
// raise and reaches the raiser. Only the hub raises.
template <class Signature>
class Event;

template <class R, class... Args>
class Event<R(Args...)> {
 public:
  using Handler = boost::function<R(Args...)>;

  explicit Event(std::mutex& lock) : m_lock(lock), m_slots(boost::make_shared<const Slots>()) {}
  Event(const Event&) = delete;
  Event& operator=(const Event&) = delete;

  // A token for Remove, never 0. An empty handler is not added (0).
  int Add(const Handler& handler) {
    if (!handler)
      return 0;
    boost::shared_ptr<Slot> slot = boost::make_shared<Slot>(handler);
    std::lock_guard<std::mutex> guard(m_lock);
    slot->m_token = ++m_last;
    boost::shared_ptr<Slots> next = boost::make_shared<Slots>(*m_slots);
    next->push_back(slot);
    m_slots = next;
    return slot->m_token;
  }

  // Removes the subscriber of token; an unknown token does nothing.
  void Remove(int token) {
    std::lock_guard<std::mutex> guard(m_lock);
    for (std::size_t i = 0; i < m_slots->size(); ++i) {
      if ((*m_slots)[i]->m_token != token)
        continue;
      (*m_slots)[i]->m_removed = true;
      boost::shared_ptr<Slots> next = boost::make_shared<Slots>(*m_slots);
      next->erase(next->begin() + static_cast<std::ptrdiff_t>(i));
      m_slots = next;
      return;
    }
  }

  int Count() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<int>(m_slots->size());
  }

 private:
  friend class EventManager;
  template <class>
  friend class Event;

  struct Slot {
    explicit Slot(const Handler& handler) : m_handler(handler) {}
    Handler m_handler;
    int m_token = 0;
    std::atomic<bool> m_removed{false};
  };
  using Slots = std::vector<boost::shared_ptr<Slot>>;

  boost::shared_ptr<const Slots> Snapshot() const {
    std::lock_guard<std::mutex> guard(m_lock);
    return m_slots;
  }

  // The last subscriber's result; R() (false) without one.
  R Raise(Args... args) const {
    const boost::shared_ptr<const Slots> slots = Snapshot();
    R result = R();
    for (const boost::shared_ptr<Slot>& slot : *slots)
      if (!slot->m_removed)
        result = slot->m_handler(std::forward<Args>(args)...);
    return result;
  }

  std::mutex& m_lock;
  boost::shared_ptr<const Slots> m_slots;
  int m_last = 0;
};

// Events without a result.
template <class... Args>
class Event<void(Args...)> {
 public:
  using Handler = boost::function<void(Args...)>;

  explicit Event(std::mutex& lock) : m_inner(lock) {}

  int Add(const Handler& handler) {
    if (!handler)
      return 0;
    return m_inner.Add([handler](Args... args) {
      handler(std::forward<Args>(args)...);
      return true;
    });
  }
  void Remove(int token) { m_inner.Remove(token); }
  int Count() const { return m_inner.Count(); }

 private:
  friend class EventManager;
  void Raise(Args... args) const { m_inner.Raise(std::forward<Args>(args)...); }
  Event<bool(Args...)> m_inner;
};

// The event whose subscribers are of the handler type H (a boost::function of the event's signature).
template <class H>
struct EventOfHandler;
template <class Signature>
struct EventOfHandler<boost::function<Signature>> {
  using type = Event<Signature>;
};
template <class H>
using EventOf = typename EventOfHandler<H>::type;

}  // namespace ldr
