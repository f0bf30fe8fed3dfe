#pragma once

// Archive form of the repository and of the entity base, for every library that saves or loads
// entities. Include this before any other Boost.Serialization header that handles shared pointers:
// it enables the loader of the older shared-pointer layout (class version 0), and every translation
// unit must see the same shared-pointer loader.
//
// Derived entities write their base as
//   ar & boost::serialization::make_nvp("Entity", boost::serialization::base_object<Entity>(*this));
// and register themselves with BOOST_CLASS_EXPORT_KEY2 (header) and BOOST_CLASS_EXPORT_IMPLEMENT
// (one source file that includes the archive headers first). The repository's concrete class is
// exported by tavix_core under "tavix::core::RepositoryImpl"; a boost::shared_ptr<Repository> can be
// saved and loaded from any library.

#if defined(BOOST_SERIALIZATION_SHARED_PTR_HPP) && !defined(BOOST_SERIALIZATION_SHARED_PTR_132_HPP)
#error "include tavix/core/RepositorySerialization.h before boost/serialization/shared_ptr.hpp"
#endif

#include <boost/serialization/shared_ptr_132.hpp>

#include <boost/serialization/assume_abstract.hpp>
#include <boost/serialization/base_object.hpp>
#include <boost/serialization/export.hpp>
#include <boost/serialization/map.hpp>
#include <boost/serialization/nvp.hpp>
#include <boost/serialization/set.hpp>
#include <boost/serialization/shared_ptr.hpp>
#include <boost/serialization/utility.hpp>
#include <boost/serialization/version.hpp>

#include "tavix/core/Entity.h"
#include "tavix/core/Repository.h"

BOOST_SERIALIZATION_ASSUME_ABSTRACT(tavix::core::Repository)

namespace boost {
namespace serialization {

// Class version 0, no content of its own.
template <class Archive>
void serialize(Archive&, tavix::core::Entity&, const unsigned int) {}

// Class version 0, no content of its own.
template <class Archive>
void serialize(Archive&, tavix::core::Repository&, const unsigned int) {}

}  // namespace serialization
}  // namespace boost
