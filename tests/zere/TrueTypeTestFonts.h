#pragma once

// Small TrueType files and collections built in memory for the font tests.

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

namespace tavix {
namespace test {
namespace fonts {

inline std::string U16(unsigned v) {
  return std::string{static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
}
inline std::string U32(std::uint32_t v) {
  return U16(v >> 16) + U16(v & 0xFFFF);
}
inline std::uint32_t GetU32(const std::string& s, std::size_t at) {
  const auto b = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(s[at + i])); };
  return (b(0) << 24) | (b(1) << 16) | (b(2) << 8) | b(3);
}
inline unsigned GetU16(const std::string& s, std::size_t at) {
  return (unsigned(static_cast<unsigned char>(s[at])) << 8) | static_cast<unsigned char>(s[at + 1]);
}
inline void PutU32(std::string& s, std::size_t at, std::uint32_t v) {
  s.replace(at, 4, U32(v));
}
inline void PutU16(std::string& s, std::size_t at, unsigned v) {
  s.replace(at, 2, U16(v));
}

// Sum of the big-endian words of data, the last one padded with zeros.
inline std::uint32_t Checksum(std::string data) {
  data.resize((data.size() + 3) & ~std::size_t(3), '\0');
  std::uint32_t sum = 0;
  for (std::size_t i = 0; i < data.size(); i += 4)
    sum += GetU32(data, i);
  return sum;
}

inline std::string Utf16Be(const std::u16string& text) {
  std::string out;
  for (char16_t c : text)
    out += U16(c);
  return out;
}

struct Table {
  std::string tag;
  std::string data;
};

// A 54-byte font header with the given macStyle.
inline std::string HeadTable(unsigned mac_style) {
  std::string head = U32(0x00010000) + U32(0x00010000) + U32(0) + U32(0x5F0F3CF5) + U16(0) + U16(1000);
  head.resize(44, '\0');
  head += U16(mac_style) + U16(8) + U16(2) + U16(0) + U16(0);
  return head;
}

struct NameRecord {
  unsigned platform_id;
  unsigned encoding_id;
  unsigned language_id;
  unsigned name_id;
  std::string bytes;
};

// A format-0 naming table holding the records in the given order.
inline std::string NameTable(const std::vector<NameRecord>& records) {
  std::string head = U16(0) + U16(static_cast<unsigned>(records.size())) +
                     U16(static_cast<unsigned>(6 + 12 * records.size()));
  std::string strings;
  for (const NameRecord& r : records) {
    head += U16(r.platform_id) + U16(r.encoding_id) + U16(r.language_id) + U16(r.name_id) +
            U16(static_cast<unsigned>(r.bytes.size())) + U16(static_cast<unsigned>(strings.size()));
    strings += r.bytes;
  }
  return head + strings;
}

// A Windows-platform family name (UTF-16) and a Macintosh one (bytes).
inline std::vector<NameRecord> FamilyRecords(const std::string& ascii_name) {
  return {{1, 0, 0, 1, ascii_name},
          {3, 1, 0x409, 1, Utf16Be(std::u16string(ascii_name.begin(), ascii_name.end()))}};
}

// Lays out the directories (given by their offsets) and the tables of faces; tables with the same tag
// and content are stored once and shared. Returns the bytes after start; offsets count from 0 of the
// whole file.
inline std::string LayOut(const std::vector<std::vector<Table>>& faces, std::size_t start,
                          std::vector<std::size_t>& face_offsets, std::uint32_t version) {
  std::size_t at = start;
  face_offsets.clear();
  for (const auto& face : faces) {
    face_offsets.push_back(at);
    at += 12 + 16 * face.size();
  }
  std::string body(at - start, '\0');
  std::map<std::pair<std::string, std::string>, std::size_t> stored;
  for (std::size_t f = 0; f < faces.size(); ++f) {
    std::string dir = U32(version) + U16(static_cast<unsigned>(faces[f].size())) + U16(0) + U16(0) + U16(0);
    for (const Table& t : faces[f]) {
      auto key = std::make_pair(t.tag, t.data);
      auto found = stored.find(key);
      if (found == stored.end()) {
        found = stored.emplace(key, at).first;
        std::string padded = t.data;
        padded.resize((padded.size() + 3) & ~std::size_t(3), '\0');
        body += padded;
        at += padded.size();
      }
      dir += t.tag.substr(0, 4) + U32(Checksum(t.data)) + U32(static_cast<std::uint32_t>(found->second)) +
             U32(static_cast<std::uint32_t>(t.data.size()));
    }
    body.replace(face_offsets[f] - start, dir.size(), dir);
  }
  return body;
}

inline std::string SingleFont(const std::vector<Table>& tables, std::uint32_t version = 0x00010000) {
  std::vector<std::size_t> offsets;
  return LayOut({tables}, 0, offsets, version);
}

inline std::string Collection(const std::vector<std::vector<Table>>& faces) {
  const std::size_t header = 12 + 4 * faces.size();
  std::vector<std::size_t> offsets;
  const std::string body = LayOut(faces, header, offsets, 0x00010000);
  std::string out = "ttcf" + U32(0x00010000) + U32(static_cast<std::uint32_t>(faces.size()));
  for (std::size_t o : offsets)
    out += U32(static_cast<std::uint32_t>(o));
  return out + body;
}

// A face with a header and family names and nothing else FreeType would need.
inline std::vector<Table> NamedFace(const std::string& name, unsigned mac_style = 0) {
  return {{"head", HeadTable(mac_style)}, {"name", NameTable(FamilyRecords(name))}};
}

inline std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Installed fonts the tests read.
constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDejaVuSansBold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
constexpr const char* kIpaGothic = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
constexpr const char* kWqyZenHei = "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc";

}  // namespace fonts
}  // namespace test
}  // namespace tavix
