// Loads arbitrary bytes as a repository archive: it must load or throw, never crash or hang.
#include "fixtures/ProbeEntity.h"

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include <boost/archive/xml_oarchive.hpp>

#include "tavix/base/XmlIArchive.h"

BOOST_CLASS_EXPORT_IMPLEMENT(tavix::test::ProbeEntity)

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  try {
    tavix::base::XmlIArchive ar(in);
    boost::shared_ptr<tavix::core::Repository> repository;
    ar >> boost::serialization::make_nvp("m_repository", repository);
    if (repository) {
      // A loaded repository must keep handing out unused ids.
      const int id = repository->Add(boost::shared_ptr<tavix::core::Entity>(new tavix::test::ProbeEntity));
      if (id < 0 || repository->Get(id) == nullptr)
        __builtin_trap();
    }
  } catch (const std::exception&) {
  }
  return 0;
}
