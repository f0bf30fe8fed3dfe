#pragma once

#include <boost/enable_shared_from_this.hpp>

namespace tavix {
namespace base {

struct Interface;

}  // namespace base
}  // namespace tavix

// One copy of the self-reference helper for all libraries.
extern template class boost::enable_shared_from_this<tavix::base::Interface>;

namespace tavix {
namespace base {

// Abstract root of every interface; objects owned by a boost::shared_ptr can hand out more of them.
struct Interface : public boost::enable_shared_from_this<Interface> {
  Interface();
  virtual ~Interface() = 0;
};

}  // namespace base
}  // namespace tavix
