// The baseline of the design-file benches: a repository written and read by Boost.Serialization's own
// XML archives on plain file streams.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <benchmark/benchmark.h>
#include <boost/archive/xml_iarchive.hpp>
#include <boost/archive/xml_oarchive.hpp>
#include "tavix/core/RepositorySerialization.h"

namespace tavix {
namespace bench {

// Flushes a written file to the device.
inline void SyncFile(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0 || fsync(fd) != 0)
    std::abort();
  close(fd);
}

inline void SavePlainRepository(const boost::shared_ptr<tavix::core::Repository>& repository,
                                const std::string& path) {
  std::ofstream out(path);
  boost::archive::xml_oarchive ar(out);
  ar << boost::serialization::make_nvp("m_repository", repository);
}

inline void LoadPlainRepository(const std::string& path) {
  boost::shared_ptr<tavix::core::Repository> repository;
  std::ifstream in(path);
  boost::archive::xml_iarchive ar(in);
  ar >> boost::serialization::make_nvp("m_repository", repository);
  benchmark::DoNotOptimize(repository.get());
}

}  // namespace bench
}  // namespace tavix
