#pragma once

#include <string>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "tavix/base/Interface.h"

namespace tavix {
namespace glps {
namespace fg {

// Writes every face of a TrueType collection out as a single-face TrueType file. The files go into
// the folder of out_base_path: its file name and extension for a collection of one face, else the
// file name, the face index in decimal (from 0) and the extension ("x.ttf" gives x0.ttf, x1.ttf, ...).
class TTCdecomposer : public base::Interface {
 public:
  static boost::shared_ptr<TTCdecomposer> New(const char* ttc_path, const char* out_base_path);

  // Results of Decompose.
  enum { kDone = 0, kCannotOpen = -1, kCannotCreate = 1, kMalformed = 2 };

  // Checks the whole collection, then writes every face (each under a temporary name, renamed into
  // place when complete; an earlier file of the same name is replaced) and lists the paths in face
  // order. 0 done; -1 the collection cannot be opened; 1 an output file cannot be written (the faces
  // before it stay written and listed); 2 the collection is malformed (nothing written or listed).
  virtual int Decompose() = 0;
  // Number of paths listed.
  virtual int Count() = 0;
  // The path of face count (0 <= count < Count()).
  virtual std::string GetPath(int count) = 0;
  // Appends every listed path to paths.
  virtual void GetPaths(std::vector<std::string>& paths) = 0;
};

// The TrueType table checksum: the wrap-around sum of the big-endian 32-bit words of data (length / 4
// of them).
std::uint32_t CalcTableChecksum(const unsigned char* data, std::size_t length);

}  // namespace fg
}  // namespace glps
}  // namespace tavix
