#pragma once

#include <string>

#include <boost/any.hpp>
#include <boost/enable_shared_from_this.hpp>
#include <boost/noncopyable.hpp>
#include <boost/shared_ptr.hpp>

#include "hst/Event.h"
#include "hst/EventArgs.h"

namespace hst {

// Root of everything in the runtime that has a name, a tag, events and a disposal. Components live in
// shared pointers; nothing is raised on a disposed component.
class Component : public boost::enable_shared_from_this<Component>, private boost::noncopyable {
 public:
  virtual ~Component();

  const std::string& Name() const { return m_name; }
  void SetName(const std::string& name) { m_name = name; }
  const boost::any& Tag() const { return m_tag; }
  void SetTag(const boost::any& tag) { m_tag = tag; }

  // Releases what the component holds and raises Disposed once; later calls do nothing.
  void Dispose();
  bool IsDisposed() const { return m_disposed; }

  Event<EventArgs> Disposed;

 protected:
  Component();
  // Releases the component's resources; called once by Dispose, before Disposed is raised.
  virtual void DisposeCore();

  // Raises event on this component unless it is disposed; the component stays alive meanwhile.
  template <class Args>
  void RaiseEvent(const Event<Args>& event, Args& e) {
    if (m_disposed || event.Empty())
      return;
    boost::shared_ptr<Component> keep = Keep();
    event.Raise(*this, e);
  }

  // A shared pointer to this component, empty while it is being constructed.
  boost::shared_ptr<Component> Keep() { return weak_from_this().lock(); }

 private:
  std::string m_name;
  boost::any m_tag;
  bool m_disposed = false;
};

}  // namespace hst
