// Loads arbitrary bytes as a repository archive: it must load or throw, never crash or hang.
#include "tavix/core/RepositorySerialization.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include <boost/archive/xml_oarchive.hpp>
#include <boost/serialization/split_member.hpp>

#include "tavix/base/XmlIArchive.h"

namespace tavix {
namespace fuzz {

class FuzzEntity : public tavix::core::Entity {
 public:
  int m_value = 0;

 private:
  friend class boost::serialization::access;
  template <class Archive>
  void save(Archive& ar, const unsigned int) const {
    ar << boost::serialization::make_nvp("Entity",
                                         boost::serialization::base_object<tavix::core::Entity>(*this));
    ar << boost::serialization::make_nvp("m_value", m_value);
  }
  // Entities are only loaded through pointers, and Boost forgets such an object when its load throws.
  template <class Archive>
  void load(Archive& ar, const unsigned int) {
    try {
      ar >> boost::serialization::make_nvp("Entity",
                                           boost::serialization::base_object<tavix::core::Entity>(*this));
      ar >> boost::serialization::make_nvp("m_value", m_value);
    } catch (...) {
      delete this;
      throw;
    }
  }
  BOOST_SERIALIZATION_SPLIT_MEMBER()
};

}  // namespace fuzz
}  // namespace tavix

BOOST_CLASS_EXPORT_KEY2(tavix::fuzz::FuzzEntity, "tavix::fuzz::FuzzEntity")
BOOST_CLASS_EXPORT_IMPLEMENT(tavix::fuzz::FuzzEntity)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  try {
    tavix::base::XmlIArchive ar(in);
    boost::shared_ptr<tavix::core::Repository> repository;
    ar >> boost::serialization::make_nvp("m_repository", repository);
    if (repository) {
      // A loaded repository must keep handing out unused ids.
      const int id = repository->Add(boost::shared_ptr<tavix::core::Entity>(new tavix::fuzz::FuzzEntity));
      if (id < 0 || repository->Get(id) == nullptr)
        __builtin_trap();
    }
  } catch (const std::exception&) {
  }
  return 0;
}
