#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "tavix/core/Attribute.h"
#include "tavix/core/Entity.h"

namespace {

using tavix::core::Entity;

struct PlainAttribute : public tavix::core::Attribute {};

TEST(Attribute, StartsVisibleAndPickableAndKeepsEachFlagApart) {
  PlainAttribute attribute;
  EXPECT_TRUE(attribute.IsVisible());
  EXPECT_TRUE(attribute.IsPickable());
  attribute.SetVisible(false);
  EXPECT_FALSE(attribute.IsVisible());
  EXPECT_TRUE(attribute.IsPickable());
  attribute.SetPickable(false);
  attribute.SetVisible(true);
  EXPECT_TRUE(attribute.IsVisible());
  EXPECT_FALSE(attribute.IsPickable());
}

TEST(Entity, DefaultBoundingBoxIsEmpty) {
  Entity entity;
  EXPECT_TRUE(entity.BoundingBox().is_null());
  EXPECT_TRUE(entity.BoundingBox() == tavix::base::Box3<double>());
}

// Writes its name into a shared log on every notification.
struct Recorder : public Entity::Observer {
  Recorder(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}
  void OnNotify(const Entity* e) override {
    m_log->push_back(m_name);
    m_last = e;
  }
  std::string m_name;
  std::vector<std::string>* m_log;
  const Entity* m_last = nullptr;
};

class Observers : public testing::Test {
 protected:
  boost::shared_ptr<Recorder> Make(const std::string& name) {
    return boost::make_shared<Recorder>(name, &m_log);
  }
  std::vector<std::string> Notified() {
    m_log.clear();
    m_entity.Notify();
    return m_log;
  }

  Entity m_entity;
  std::vector<std::string> m_log;
};

TEST_F(Observers, NotifyPassesTheEntityToEveryObserverInSlotOrder) {
  EXPECT_TRUE(Notified().empty());
  boost::shared_ptr<Recorder> a = Make("A"), b = Make("B");
  m_entity.Attach(a);
  m_entity.Attach(b);
  EXPECT_EQ((std::vector<std::string>{"A", "B"}), Notified());
  EXPECT_EQ(&m_entity, a->m_last);
  EXPECT_EQ(&m_entity, b->m_last);
}

TEST_F(Observers, AnObserverWhoseOwnerWentIsSkippedAndItsSlotReused) {
  boost::shared_ptr<Recorder> a = Make("A"), b = Make("B");
  m_entity.Attach(a);
  m_entity.Attach(b);
  a.reset();
  EXPECT_EQ((std::vector<std::string>{"B"}), Notified());
  boost::shared_ptr<Recorder> c = Make("C");
  m_entity.Attach(c);
  EXPECT_EQ((std::vector<std::string>{"C", "B"}), Notified());
}

TEST_F(Observers, TwiceAttachedIsNotifiedTwiceAndDetachEmptiesEverySlotOfIt) {
  boost::shared_ptr<Recorder> a = Make("A"), b = Make("B");
  m_entity.Attach(a);
  m_entity.Attach(b);
  m_entity.Attach(a);
  EXPECT_EQ((std::vector<std::string>{"A", "B", "A"}), Notified());

  m_entity.Detach(a.get());
  EXPECT_EQ((std::vector<std::string>{"B"}), Notified());
  // The emptied slots are reused first, the first of them first.
  boost::shared_ptr<Recorder> c = Make("C"), d = Make("D"), e = Make("E");
  m_entity.Attach(c);
  m_entity.Attach(d);
  m_entity.Attach(e);
  EXPECT_EQ((std::vector<std::string>{"C", "B", "D", "E"}), Notified());
}

TEST_F(Observers, DetachOfAnUnknownObserverChangesNothing) {
  boost::shared_ptr<Recorder> a = Make("A"), stranger = Make("X");
  m_entity.Attach(a);
  m_entity.Detach(stranger.get());
  m_entity.Detach(nullptr);
  EXPECT_EQ((std::vector<std::string>{"A"}), Notified());
}

// Attaches another observer to the entity from its first notification.
struct Spawner : public Recorder {
  Spawner(Entity* entity, boost::shared_ptr<Recorder> child, std::vector<std::string>* log)
      : Recorder("S", log), m_entity(entity), m_child(std::move(child)) {}
  void OnNotify(const Entity* e) override {
    Recorder::OnNotify(e);
    if (m_child) {
      m_entity->Attach(m_child);
      m_child.reset();
    }
  }
  Entity* m_entity;
  boost::shared_ptr<Recorder> m_child;
};

TEST_F(Observers, AnObserverAttachedDuringNotifyIsNotifiedInTheSameWalk) {
  boost::shared_ptr<Recorder> late = Make("L");
  // Enough observers that the list must grow (and may move) while it is walked.
  std::vector<boost::shared_ptr<Recorder> > keep;
  boost::shared_ptr<Spawner> spawner = boost::make_shared<Spawner>(&m_entity, late, &m_log);
  m_entity.Attach(spawner);
  for (int i = 0; i < 7; ++i) {
    keep.push_back(Make(std::to_string(i)));
    m_entity.Attach(keep.back());
  }
  EXPECT_EQ((std::vector<std::string>{"S", "0", "1", "2", "3", "4", "5", "6", "L"}), Notified());
}

// Drops the last owner of itself while it is being notified.
struct SelfDropper : public Recorder {
  using Recorder::Recorder;
  void OnNotify(const Entity* e) override {
    m_self.reset();
    Recorder::OnNotify(e);  // still alive: Notify holds it for the call
  }
  boost::shared_ptr<SelfDropper> m_self;
};

TEST_F(Observers, AnObserverStaysAliveUntilItsCallReturns) {
  boost::weak_ptr<SelfDropper> watch;
  {
    boost::shared_ptr<SelfDropper> dropper = boost::make_shared<SelfDropper>("D", &m_log);
    dropper->m_self = dropper;
    watch = dropper;
    m_entity.Attach(dropper);
  }
  EXPECT_EQ((std::vector<std::string>{"D"}), Notified());
  EXPECT_TRUE(watch.expired());
  EXPECT_TRUE(Notified().empty());
}

struct Thrower : public Entity::Observer {
  void OnNotify(const Entity*) override { throw std::runtime_error("observer failed"); }
};

TEST_F(Observers, AnExceptionFromAnObserverEndsTheWalk) {
  boost::shared_ptr<Recorder> a = Make("A"), b = Make("B");
  boost::shared_ptr<Thrower> thrower = boost::make_shared<Thrower>();
  m_entity.Attach(a);
  m_entity.Attach(thrower);
  m_entity.Attach(b);
  EXPECT_THROW(m_entity.Notify(), std::runtime_error);
  EXPECT_EQ((std::vector<std::string>{"A"}), m_log);
}

}  // namespace
