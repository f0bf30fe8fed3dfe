#include "fg/TTCdecomposer.h"

#include <cstring>

#include "fg/FontFile.h"
#include "tavix/base/Exception.h"
#include "tavix/base/SplitPath.h"
#include "tavix/os/File.h"

namespace tavix {
namespace glps {
namespace fg {

std::uint32_t CalcTableChecksum(const unsigned char* data, std::size_t length) {
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i + 4 <= length; i += 4)
    sum += GetU32(data + i);
  return sum;
}

namespace {

// A face as the collection describes it, checked against the file.
struct FaceLayout {
  unsigned char offset_table[12];
  std::vector<unsigned char> directory;  // 16 bytes per table, as stored
  std::size_t head_index = 0;
};

class TTCdecomposerImpl : public TTCdecomposer {
 public:
  TTCdecomposerImpl(const char* ttc_path, const char* out_base_path) : m_ttc_path(ttc_path) {
    const std::string base = out_base_path;
    m_out_dir = base::SplitDirectoryName(base);
    m_single_name = base::SplitFileNameEx(base);
    m_stem = base::SplitFileName(base);
    m_extension = m_single_name.substr(m_stem.size());
  }

  int Decompose() override {
    m_ttf_file_ary.clear();
    const FontFile file(m_ttc_path.c_str());
    if (!file.IsOpen())
      return kCannotOpen;
    std::vector<FaceLayout> faces;
    if (!ReadLayout(file, faces))
      return kMalformed;
    for (std::size_t i = 0; i < faces.size(); ++i) {
      std::string content;
      if (!BuildFace(file, faces[i], content))
        return kMalformed;  // the file changed while it was read
      const std::string path =
          m_out_dir + (faces.size() == 1 ? m_single_name : m_stem + std::to_string(i) + m_extension);
      if (os::SaveFileAtomically(path, content) != 0)
        return kCannotCreate;
      m_ttf_file_ary.push_back(path);
    }
    return kDone;
  }

  int Count() override { return static_cast<int>(m_ttf_file_ary.size()); }

  std::string GetPath(int count) override {
    TAVIX_PRE_CONDITION(0 <= count);
    TAVIX_GENERAL_CHECK(count < (int)m_ttf_file_ary.size());
    return m_ttf_file_ary[static_cast<std::size_t>(count)];
  }

  void GetPaths(std::vector<std::string>& paths) override {
    paths.insert(paths.end(), m_ttf_file_ary.begin(), m_ttf_file_ary.end());
  }

 private:
  // Every count, offset and length of the collection bounded by the file: the header's face offsets,
  // each face's table directory, and each table. A face needs a 'head' table long enough to hold its
  // checksum adjustment, and its tables together cannot be longer than the file.
  static bool ReadLayout(const FontFile& file, std::vector<FaceLayout>& faces) {
    unsigned char header[12];
    if (!file.Read(0, header, sizeof header) || std::memcmp(header, "ttcf", 4) != 0)
      return false;
    const std::uint64_t size = file.Size();
    const std::uint64_t num_fonts = GetU32(header + 8);
    if (size > 0xFFFFFFFFu || num_fonts == 0 || !file.Contains(12, 4 * num_fonts))
      return false;
    std::vector<unsigned char> offsets(4 * num_fonts);
    if (!file.Read(12, offsets.data(), offsets.size()))
      return false;
    // Each face has a directory of its own; their tables may be shared.
    ReadBudget budget(size);
    faces.resize(num_fonts);
    for (std::uint64_t i = 0; i < num_fonts; ++i) {
      FaceLayout& face = faces[i];
      const std::uint64_t face_offset = GetU32(&offsets[4 * i]);
      if (!file.Read(face_offset, face.offset_table, sizeof face.offset_table))
        return false;
      const std::uint64_t num_tables = GetU16(face.offset_table + 4);
      face.directory.resize(16 * num_tables);
      if (!budget.Spend(12 + face.directory.size()) ||
          !file.Read(face_offset + 12, face.directory.data(), face.directory.size()))
        return false;
      bool has_head = false;
      std::uint64_t total = 0;
      for (std::uint64_t t = 0; t < num_tables; ++t) {
        const unsigned char* entry = &face.directory[16 * t];
        const std::uint64_t offset = GetU32(entry + 8);
        const std::uint64_t length = GetU32(entry + 12);
        if (!file.Contains(offset, length))
          return false;
        total += length;
        if (!has_head && std::memcmp(entry, "head", 4) == 0) {
          if (length < 12)
            return false;
          has_head = true;
          face.head_index = static_cast<std::size_t>(t);
        }
      }
      if (!has_head || total > size)
        return false;
    }
    return true;
  }

  // The single-face file: offset table, directory, 'head', then the other tables in directory order,
  // each padded to 4 bytes; checksums and offsets rewritten, checkSumAdjustment set so that the whole
  // file sums to 0xB1B0AFBA.
  static bool BuildFace(const FontFile& file, const FaceLayout& face, std::string& content) {
    const std::size_t num_tables = face.directory.size() / 16;
    std::vector<unsigned char> out(12 + face.directory.size());
    std::memcpy(out.data(), face.offset_table, 12);
    std::memcpy(out.data() + 12, face.directory.data(), face.directory.size());
    std::vector<std::size_t> order(1, face.head_index);
    for (std::size_t t = 0; t < num_tables; ++t) {
      if (t != face.head_index)
        order.push_back(t);
    }
    std::size_t head_offset = 0;
    for (std::size_t t : order) {
      const unsigned char* source = &face.directory[16 * t];
      const std::size_t length = GetU32(source + 12);
      const std::size_t padded = (length + 3) & ~std::size_t(3);
      const std::size_t at = out.size();
      out.resize(at + padded, 0);
      if (!file.Read(GetU32(source + 8), out.data() + at, length))
        return false;
      if (t == face.head_index) {
        std::memset(out.data() + at + 8, 0, 4);
        head_offset = at;
      }
      unsigned char* entry = out.data() + 12 + 16 * t;
      PutU32(entry + 4, CalcTableChecksum(out.data() + at, padded));
      PutU32(entry + 8, static_cast<std::uint32_t>(at));
      PutU32(entry + 12, static_cast<std::uint32_t>(padded));
    }
    std::uint32_t sum = CalcTableChecksum(out.data(), 12 + face.directory.size());
    for (std::size_t t = 0; t < num_tables; ++t)
      sum += GetU32(out.data() + 12 + 16 * t + 4);
    PutU32(out.data() + head_offset + 8, 0xB1B0AFBAu - sum);
    content.assign(reinterpret_cast<const char*>(out.data()), out.size());
    return true;
  }

  std::vector<std::string> m_ttf_file_ary;
  std::string m_ttc_path;
  std::string m_out_dir;
  std::string m_single_name;
  std::string m_stem;
  std::string m_extension;
};

}  // namespace

boost::shared_ptr<TTCdecomposer> TTCdecomposer::New(const char* ttc_path, const char* out_base_path) {
  TAVIX_PRE_CONDITION(ttc_path != nullptr);
  TAVIX_PRE_CONDITION(out_base_path != nullptr);
  return boost::shared_ptr<TTCdecomposer>(new TTCdecomposerImpl(ttc_path, out_base_path));
}

}  // namespace fg
}  // namespace glps
}  // namespace tavix
