#include <gtest/gtest.h>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>
#include <boost/weak_ptr.hpp>

#include "tavix/base/Interface.h"

namespace {

struct Counted : public tavix::base::Interface {
  explicit Counted(int* destroyed) : m_destroyed(destroyed) {}
  ~Counted() override { ++*m_destroyed; }
  int* m_destroyed;
};

TEST(Interface, SharedFromThisSharesTheOwnerAndDeleteRunsTheChain) {
  int destroyed = 0;
  boost::weak_ptr<tavix::base::Interface> weak;
  {
    boost::shared_ptr<Counted> owner = boost::make_shared<Counted>(&destroyed);
    boost::shared_ptr<tavix::base::Interface> self = owner->shared_from_this();
    EXPECT_EQ(owner.get(), self.get());
    EXPECT_EQ(2, owner.use_count());
    weak = self;
  }
  EXPECT_TRUE(weak.expired());
  EXPECT_EQ(1, destroyed);

  tavix::base::Interface* raw = new Counted(&destroyed);
  delete raw;
  EXPECT_EQ(2, destroyed);
}

TEST(Interface, SharedFromThisOfAnUnownedObjectThrows) {
  int destroyed = 0;
  Counted local(&destroyed);
  EXPECT_THROW(local.shared_from_this(), boost::bad_weak_ptr);
}

}  // namespace
